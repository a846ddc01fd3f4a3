/*
 * Plays the shelter's elevator in a running game and checks how it moves, what buying or borrowing
 * a better model changes, and what becomes of a passenger when a ride is cancelled. One test works
 * on the motion formula alone; the others start the game from a saved shelter and let simulated
 * time pass until the car or the passenger is where the check needs them. Models are told apart by
 * their number and, for purchases, by the frames a trip takes.
 */
#include "enums/GameMode.h"
#include "enums/SkelSounds.h"
#include "play/Street.h"
#include "popups/elevator/BuyElevatorWindow.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace test {
namespace {

using namespace skv;
using namespace street;

class ElevatorTest : public PlayTest {
protected:
    // Looked up on each use, so that no reference to a car is kept across restart().
    Elevator& car() { return elevator(*this); }

    void openShop() {
        game().gui->dispatch(SkelEvents::BUY_ELEVATOR_BUTTON_CLICKED);
        window<BuyElevatorWindow>();
    }

    // In frames, with nobody aboard.
    int timeToFloorTwo() {
        car().call(2, false);
        car().start();
        int frames = 0;
        // The condition itself does the counting. It compares positions exactly, which works
        // because the motion ends precisely on the stop.
        waitUntil([&] { return ++frames, car().y() == ElevatorMotion::stopOf(2); });
        car().elevatorModeOff();
        skip(10 * SECOND);
        return frames;
    }

    SavedShelter shelter = quietShelter();
};

TEST(ElevatorMotionTest, PassesItsJoinsAndEndsExactlyOnTheStop) {
    // From the street to floor 5 at one floor a second: 7359.375 ms in all.
    const std::pair<double, double> course[] = {{200, 814},       {500, 834},       {5859.375, 1733},
                                                {6359.375, 1773}, {6859.375, 1813}, {7359.375, 1843}};
    for (const auto& [millis, y] : course) {
        // A new motion for each sample, so that the times in the table count from the departure
        // and not from the sample before.
        ElevatorMotion motion(ElevatorMotion::stopOf(0), ElevatorMotion::stopOf(5), 1);
        EXPECT_DOUBLE_EQ(motion.advance(millis), y) << millis;
    }
    for (int floor = 0; floor < 100; ++floor) EXPECT_EQ(ElevatorMotion::floorAt(ElevatorMotion::stopOf(floor)), floor);
}

TEST_F(ElevatorTest, EachModelIsBoughtOnceAndIsFasterThanTheLast) {
    // Four prices for models 2 to 5, and 120 premium for model 6, so both balances must end at
    // exactly 0.
    shelter->currencies->social = 4 + 12 + 30 + 70;
    shelter->currencies->premium = 120;
    start(shelter);
    int time = timeToFloorTwo();
    for (int kind = 2; kind <= 6; ++kind) {
        openShop();
        EXPECT_TRUE(sees(kind < 6 ? text::ElevatorPremiumAlternative : text::ElevatorPremiumOnly));
        tap(findAll<SkelIconizedButton>(window<BuyElevatorWindow>()).at(0));
        waitForNoWindow();
        EXPECT_EQ(car().elevatorId(), kind);
        // exchange() stores the new trip time and hands back the old one, so each model is
        // compared with the one before it.
        const int before = std::exchange(time, timeToFloorTwo());
        EXPECT_LT(time, before);
    }
    EXPECT_EQ(money().social, 0);
    EXPECT_EQ(money().premium, 0);
    EXPECT_EQ(saved()->elevatorId, 6) << "the save for the diamonds holds what they bought";

    restart();
    level().dispatch(SkelEvents::UPGRADE_ELEVATOR);
    EXPECT_FALSE(car().temporaryImproved()) << "there is nothing better to lend";
    EXPECT_EQ(car().elevatorId(), 6);
    openShop();
    EXPECT_TRUE(sees(text::ElevatorAllBought));
    pressBack();
    waitForNoWindow();
    EXPECT_TRUE(context().allowShowGold);
}

TEST_F(ElevatorTest, ALentModelGoesBackWhenItsTimeIsUp) {
    start(shelter);
    level().temporaryImproveElevator(6, 60);
    skip(59 * SECOND);
    EXPECT_EQ(car().elevatorId(), 6);
    skip(SECOND);
    EXPECT_EQ(car().elevatorId(), 1);
    EXPECT_EQ(statistics({"elevator_upgrade"}).size(), 2U);
}

TEST_F(ElevatorTest, CancellingWhileThePassengerWalksInLetsThemStraightOut) {
    addArrival(shelter, 1);
    start(shelter);
    tapQueue(*this);
    // Held by reference so that the last check reads the mode as it is by then; a copy would still
    // say "elevator_use".
    const std::string& publisherMode = context().zentraIntegrationManager().mode();
    EXPECT_EQ(publisherMode, "elevator_use");
    waitUntil([&] { return car().state() == ElevatorState::GET_IN; });
    pressBack();
    waitUntilOut(*this);
    EXPECT_EQ(queue(*this).peekFirstKeeplingFromQueue()->x(), 250);
    EXPECT_EQ(car().calledFloor(), Elevator::NOT_CALLED);
    EXPECT_EQ(publisherMode, "general");
}

TEST_F(ElevatorTest, ACallMadeAfterARefusedCancelOutlivesTheDelivery) {
    shelter->elevatorId = 3;
    addArrival(shelter, 1);
    start(shelter);
    tapQueue(*this);
    sendDown(*this);
    waitUntil([&] { return car().y() > 1000; });
    EXPECT_TRUE(platform().recordingAudio().volumeOf(SkelSounds::ELEVATOR_ENGINE_2));
    pressBack();
    // The call is accepted with the passenger still aboard, and must be kept through the delivery:
    // calledFloor() is still 2 afterwards.
    ASSERT_TRUE(car().call(2, false));
    waitUntilOut(*this);
    EXPECT_FALSE(platform().recordingAudio().volumeOf(SkelSounds::ELEVATOR_ENGINE_2));
    EXPECT_EQ(level().keeplings()->size(), 4U);
    EXPECT_EQ(car().calledFloor(), 2);
}

TEST_F(ElevatorTest, NewSpeedsAfterARefusedCancelStillDeliverThePassenger) {
    addArrival(shelter, 1);
    start(shelter);
    tapQueue(*this);
    sendDown(*this);
    waitUntil([&] { return car().y() > 1000; });
    pressBack();
    // The last stretch is planned afresh, and its first part takes the car back up out of reach of the floor.
    level().temporaryImproveElevator(6, 60);
    waitUntilOut(*this);
    EXPECT_EQ(car().currentFloor(), 1);
    EXPECT_EQ(level().keeplings()->size(), 4U);
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
}

}  // namespace
}  // namespace test
