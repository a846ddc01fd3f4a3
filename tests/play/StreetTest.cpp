/*
 * Plays the street above the shelter: arrivals come by car, queue up, ride the elevator down and
 * move in, get paid or walk away. A test first edits the saved shelter and only then starts the
 * game, because the queue and the timers are read from that save. It then acts through taps, or
 * calls the queue and the level directly where a tap could not reach, and waits for the outcome.
 * Floor 1 starts with three residents and holds five, which is why counts of 3, 4 and 5 recur.
 * Newcomers still in a car are among allArrivals() but not yet among the waiting.
 */
#include "play/Street.h"

#include "enums/GameMode.h"
#include "enums/SkelSounds.h"
#include "events/PromotionEvent.h"
#include "play/AlteredAssets.h"
#include "popups/arrivals/KeeplingFamilyWindow.h"
#include "popups/arrivals/MoveInPremiumKeeplingFromQueueWindow.h"
#include "popups/arrivals/NoRoomInShelterWindow.h"
#include "popups/arrivals/SpeedUpMoveInKeeplingWindow.h"
#include "popups/floors/MoveInKeeplingTab.h"
#include "popups/floors/ResidentialFloorWindow.h"
#include "presentation/Cutscene.h"
#include "residents/Celebrity.h"
#include "residents/Courier.h"
#include "residents/KeeplingFactory.h"
#include "shelter/floors/Floor.h"
#include "shop/PromotionManager.h"
#include "support/TestServer.h"

namespace test {
namespace {

using namespace skv;
using namespace street;

class StreetTest : public PlayTest {
protected:
    // This is the queue's own list, which changes as people board or leave, so tests copy a Ref or
    // Weak out of it before they let time pass.
    const std::vector<Ref<Keepling>>& waiting() { return queue(*this).waitingKeeplings(); }
    // Those in the queue and couriers are not counted; the small shelter begins with 3.
    int residents() const { return count(*level().keeplings()); }

    // Brings floor 1 from three residents to its limit of five. It edits the save, so it must run
    // before start().
    void fillFirstFloor() {
        shelter.addResident(1);
        shelter.addResident(1);
    }

    // Costs one diamond: tests find 34 left of 35.
    void buySpeedUp() {
        tapSign(*this);
        window<SpeedUpMoveInKeeplingWindow>();
        tapText(text::SpeedUpArrivalButton);
    }

    // The resident may still be in his car, and a tap on an empty queue would not open the window,
    // so he is awaited first.
    void buyPremiumArrival() {
        waitUntil([&] { return !waiting().empty(); }, "the premium resident");
        tapQueue(*this);
        tap(findAll<SkelIconizedButton>(window<MoveInPremiumKeeplingFromQueueWindow>()).at(0));
    }

    ResidentialFloorWindow& visit(int number) {
        tapFloor(number);
        return window<ResidentialFloorWindow>();
    }

    // The saved shelter is quiet so that no premium resident turns up in the middle of a test that
    // is about someone else.
    SavedShelter shelter = quietShelter();
};

TEST_F(StreetTest, ACourierComesByCarRidesDownAndPays) {
    fillFirstFloor();
    start(shelter);
    skip(MINUTE);
    // After the minute he exists but still sits in the car, so he is not in the queue yet.
    ASSERT_EQ(queue(*this).allArrivals().size(), 1U);
    EXPECT_TRUE(waiting().empty());
    waitUntil([&] { return !waiting().empty(); });
    EXPECT_TRUE(platform().recordingAudio().heard(SkelSounds::CAR_HONK));

    // The Ref keeps hold of him after he has left the queue, so that the test can tell that the
    // same courier returns.
    const Ref<Keepling> courier = waiting().front();
    const auto paid = money().gold + courier->bonus()->parameter;
    carryDown(*this);
    waitUntil([&] { return money().gold == paid; }, "the pay");
    waitUntil([&] { return as<Courier>(courier)->free; }, "the courier to walk off");
    EXPECT_EQ(residents(), 5);

    skip(10 * MINUTE);
    waitUntil([&] { return contains(waiting(), courier); }, "the same courier to come again");
    carryDown(*this);
    // The bonus is read again, since his second delivery need not pay what the first did.
    waitUntil([&] { return money().gold == paid + courier->bonus()->parameter; }, "the second pay");
}

TEST_F(StreetTest, NoCourierIsSentWhileNoKindCanBeDrawn) {
    fillFirstFloor();
    // The altered content lies in this folder, which goes when the test body ends, while the
    // fixture lives on. Hence the quit() at the end.
    const TempFolder assets;
    prepare = withContentChange("UPDATE Couriers SET Frequency = 0", assets);
    start(shelter);
    skip(MINUTE);
    // A minute is enough for a courier in the usual game; the further ten seconds show that none
    // is merely late.
    wait(10 * SECOND);
    EXPECT_TRUE(queue(*this).allArrivals().empty());
    quit();
}

TEST_F(StreetTest, ACancelledRideBringsTheArrivalBackAndTheNextOneHousesThem) {
    addArrival(shelter, 1);
    start(shelter);
    const Ref<Keepling> arrival = waiting().front();

    tapQueue(*this);
    sendDown(*this);
    // Leaves the car somewhere on its way, so that the back key cancels a ride and not a wait.
    wait(700);
    pressBack();
    waitUntilOut(*this);
    EXPECT_EQ(waiting().front(), arrival);
    // An x of 250 is the front place of the queue, so he has not lost his turn.
    EXPECT_EQ(arrival->x(), 250);
    EXPECT_NEAR(arrival->y(), 1038, 0.01);

    carryDown(*this);
    EXPECT_EQ(residents(), 4);
    EXPECT_FALSE(contains(waiting(), arrival));
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
}

// A call that the car, on its way to the street already, cannot take would put the controls away under the ride.
TEST_F(StreetTest, ASecondStreetCallLeavesTheRideUnderWayInElevatorMode) {
    addArrival(shelter, 1);
    start(shelter);
    const Ref<Keepling> arrival = waiting().front();
    tapQueue(*this);
    ASSERT_EQ(context().gameMode, GameMode::ELEVATOR_MODE);
    // Called directly, because the point is a second call while the first is still being served.
    level().callElevatorOnGround();
    EXPECT_EQ(context().gameMode, GameMode::ELEVATOR_MODE);

    sendDown(*this);
    waitUntil([&] { return !contains(waiting(), arrival) && context().gameMode == GameMode::STANDARD_MODE; },
              "the ride to end");
    EXPECT_EQ(residents(), 4);
}

TEST_F(StreetTest, TheLastPlaceSendsTheOthersForThatFloorAway) {
    // This makes four residents, so the first arrival takes the fifth place and the second has
    // none left.
    shelter.addResident(1);
    addArrival(shelter, 1);
    addArrival(shelter, 1);
    addCourier(shelter, 1);
    start(shelter);
    carryDown(*this);
    EXPECT_EQ(floor(1).numberOfKeeplings(), 5);
    ASSERT_EQ(waiting().size(), 1U);
    // The courier is bound for the same floor but takes no place in it, so he stays and moves up
    // to the front.
    EXPECT_TRUE(as<Courier>(waiting().front()));
    waitUntil([&] { return waiting().front()->x() == 250; }, "the courier to step up");
}

TEST_F(StreetTest, AnOfferThatFillsTheFloorLeavesNobodyToMoveInAsTheSixth) {
    addArrival(shelter, 1);
    addArrival(shelter, 1);
    start(shelter);
    tapQueue(*this);
    waitUntilBoarded(*this);
    const auto offer = makeRef<Promotion>(PromotionTypes::FILL_RESIDENTIAL_FLOOR);
    for (int i = 0; i < 2; ++i) offer->newKeeplings.push_back(context().keeplingFactory().createRandomKeepling(0));
    // The offer has to come after boarding and before the ride down: floor 1 goes from three to
    // five while its passenger is in the car, and neither he nor the one behind him may get in.
    level().promotionManager()->dispatch<PromotionEvent>(offer);
    sendDown(*this);
    waitUntilOut(*this);
    EXPECT_EQ(floor(1).numberOfKeeplings(), 5);
    EXPECT_EQ(queue(*this).numberOfKeeplingsWaitingToFloor(1), 0);
}

TEST_F(StreetTest, AnOfferThatFillsTheFloorSendsThoseQueuedForItAwayAtOnce) {
    addArrival(shelter, 1);
    // The courier stands between the two arrivals, so the check also shows that the queue is
    // sorted by who needs a place and not cut off at one end.
    addCourier(shelter, 1);
    addArrival(shelter, 1);
    start(shelter);
    const auto offer = makeRef<Promotion>(PromotionTypes::FILL_RESIDENTIAL_FLOOR);
    for (int i = 0; i < 2; ++i) offer->newKeeplings.push_back(context().keeplingFactory().createRandomKeepling(0));
    level().promotionManager()->dispatch<PromotionEvent>(offer);
    // No time passes after the dispatch: the floor is filled and the queue cleared within the call
    // itself.
    EXPECT_EQ(floor(1).numberOfKeeplings(), 5);
    EXPECT_EQ(queue(*this).numberOfKeeplingsWaitingToFloor(1), 0);
    ASSERT_EQ(waiting().size(), 1U);
    EXPECT_TRUE(as<Courier>(waiting().front()));
}

TEST_F(StreetTest, SomeoneSavedOnTheWayToAFloorThatHasFilledDoesNotComeBack) {
    addArrival(shelter, 1);
    addCourier(shelter, 1);
    // Five residents now live on the floor that the saved arrival is bound for, so he is dropped
    // during the start, while the courier is kept.
    fillFirstFloor();
    start(shelter);
    ASSERT_EQ(waiting().size(), 1U);
    EXPECT_TRUE(as<Courier>(waiting().front()));
}

// The queue gets the ids 101 to 105: one arrival with a home, one free premium resident and three
// couriers. The first two must stay however long the queue is.
TEST_F(StreetTest, OnlyThoseWhoCannotBeHousedGiveUp) {
    addArrival(shelter, 1);
    addArrival(shelter, 0).isPremiumFree = true;
    for (int i = 0; i < 3; ++i) addCourier(shelter, 2);
    shelter->keeplingQueue->leftTimeForGuestLeaving = 10 * SECOND;
    start(shelter);
    EXPECT_EQ(waiting().size(), 4U) << "the fifth made a courier leave";

    // Places 0 and 1 belong to 101 and 102, so this is the first of the remaining couriers, the
    // one whose turn it is to give up.
    const Weak<Keepling> guest = waiting()[2];
    skip(10 * SECOND);
    EXPECT_FALSE(contains(waiting(), guest.get()));
    EXPECT_EQ(waiting()[0]->state()->id, 101U);
    EXPECT_EQ(waiting()[1]->state()->id, 102U);
    waitUntil([&] { return as<Courier>(guest)->free; }, "the guest to walk off");
    // The next courier has moved up to the third place, 120 behind the front one at 250.
    EXPECT_EQ(waiting()[2]->x(), 370);
}

// The arrival that gives up as the saved queue comes back asks for new waits, while the saved one is still to run.
TEST_F(StreetTest, ThePremiumResidentComesWhenTheSaveSaysThoughSomebodyGaveUpAtTheStart) {
    addArrival(shelter, 1);
    addArrival(shelter, 0).isPremiumFree = true;
    for (int i = 0; i < 3; ++i) addCourier(shelter, 2);
    shelter->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START + 10 * MINUTE;
    start(shelter);
    ASSERT_EQ(waiting().size(), 4U);

    // The free premium resident in the queue would count as premium too, so he is excluded.
    // Looking at all arrivals finds the new one even while he is in his car.
    const auto premiumOnTheWay = [&] {
        return std::ranges::any_of(queue(*this).allArrivals(), [](const auto& arrival) {
            return arrival->isPremium() && !arrival->isPremiumFree();
        });
    };
    EXPECT_FALSE(premiumOnTheWay());
    // One minute past the saved ten; had the waits been drawn anew at the start, he need not be
    // there yet.
    skip(11 * MINUTE);
    EXPECT_TRUE(premiumOnTheWay());
}

TEST_F(StreetTest, WithNoRoomAnArrivalGoesToTheBackOfTheQueue) {
    fillFirstFloor();
    addArrival(shelter, 0);
    addCourier(shelter, 2);
    start(shelter);
    tapQueue(*this);
    window<NoRoomInShelterWindow>();
    tapText(text::Ok);
    waitForNoWindow();
    // The homeless arrival, 101, began in front of the courier, and the two have changed places.
    EXPECT_TRUE(as<Courier>(waiting().at(0)));
    EXPECT_EQ(waiting().at(1)->id(), 101U);
}

TEST_F(StreetTest, ASpedUpResidentJumpsTheQueueInACutscene) {
    addCourier(shelter, 2);
    start(shelter);
    buySpeedUp();
    EXPECT_EQ(money().premium, 34);
    waitUntil([&] { return game().cutscene->isOn(); }, "the cut-scene");
    waitUntilBoarded(*this);
    // A courier was waiting before the purchase, so this makes sure that the passenger is the one
    // paid for.
    EXPECT_TRUE(elevator(*this).keepling()->speededUpMovingIn());
    waitUntil([&] { return !game().cutscene->isOn(); }, "the cut-scene to end");
    sendDown(*this);
    waitUntilOut(*this);
    EXPECT_EQ(residents(), 4);
}

TEST_F(StreetTest, TheCutsceneOutlastsABusyElevator) {
    start(shelter);
    buySpeedUp();
    wait(SECOND);
    // Takes the elevator away while the bought resident is still in his car. The assertion
    // matters, since a refused call would leave nothing busy to test.
    ASSERT_TRUE(elevator(*this).call(2, false));
    waitUntil([&] { return !waiting().empty(); });
    wait(SECOND);
    // Frees the elevator again; only then can the resident board, and the cut-scene has to last
    // until he has.
    elevator(*this).elevatorModeOff();
    waitUntilBoarded(*this);
    waitUntil([&] { return !game().cutscene->isOn(); }, "the cut-scene to end");
}

TEST_F(StreetTest, TheCutsceneEndsWhenItsResidentIsSentAway) {
    start(shelter);
    buySpeedUp();
    waitUntil([&] { return !waiting().empty(); });
    // The bought resident is bound for floor 1, so this sends away the very one that the cut-scene
    // is waiting for.
    queue(*this).leaveKeeplingsWaitingToFloor(1);
    waitUntil([&] { return !game().cutscene->isOn() && context().gameMode == GameMode::STANDARD_MODE; });
}

TEST_F(StreetTest, ARestartKeepsAPaidResidentWhoIsStillInTheCar) {
    start(shelter);
    buySpeedUp();
    // One second is too short for the car to arrive, so his id is taken from all arrivals. After
    // the restart he stands in the queue at once, with no second car.
    wait(SECOND);
    const auto id = queue(*this).allArrivals().at(0)->id();
    restart();
    ASSERT_EQ(waiting().size(), 1U);
    EXPECT_EQ(waiting().front()->id(), id);
    carryDown(*this);
    EXPECT_EQ(residents(), 4);
}

TEST_F(StreetTest, TheSpeedUpOfferLapsesAsTheResidentArrives) {
    start(shelter);
    tapSign(*this);
    window<SpeedUpMoveInKeeplingWindow>();
    // The hour brings the resident by himself with the window still open. It has to close without
    // taking the diamond.
    skip(HOUR);
    waitForNoWindow();
    EXPECT_EQ(money().premium, 35);
}

TEST_F(StreetTest, APremiumResidentIsDueAtOnceAndRidesDownWhenPaidFor) {
    // The plain small shelter is used, as quietShelter() puts the premium resident off by 100
    // days.
    start(SavedShelter::small());
    buyPremiumArrival();
    // Nobody sends the car down here: payment alone has to set off the ride.
    waitUntil([&] { return residents() == 4; }, "the move");
    EXPECT_EQ(money().premium, 34);
    EXPECT_EQ(statistics({"move_in_keepling", "bought_premium_keepling"}).size(), 1U);
}

// The premium resident's car sets off while the game starts, before the camera has said how far away the street is.
TEST_F(StreetTest, AVehicleThatSetsOffAtTheStartSoundsAtFullVolume) {
    start(SavedShelter::small());
    const RecordingAudio& audio = platform().recordingAudio();
    waitUntil([&] { return audio.heard(SkelSounds::CAR_HONK); }, "the horn");
    EXPECT_EQ(audio.volumeOf(SkelSounds::CAR_HONK), 1);
}

// Paid for, he can no longer be sent away, so his home keeps his place: a window that was open over it since before
// he was paid for takes nobody else into it, neither a friend nor a resident bought at once, but shows the place kept.
TEST_F(StreetTest, APaidResidentsPlaceIsTakenByNobodyElse) {
    struct Case {
        const char* name;
        bool friendChosen, boarded;
    };
    // The two flags choose what is tapped in the window and how far the paid resident has come
    // when it is tapped.
    for (const Case row : {Case{"bought at once, as he rides", false, true},
                           {"a friend, as he rides", true, true},
                           {"bought at once, as the car comes for him", false, false}}) {
        SCOPED_TRACE(row.name);
        // Every round needs a new save, or the residents added by the last one would pile up.
        shelter = quietShelter();
        // With four living on floor 1, the paid resident is due the fifth and last place.
        shelter.addResident(1);
        addArrival(shelter, 0).isPremium = true;
        start(shelter);
        const Weak<Keepling> paid = waiting().front();
        ResidentialFloorWindow& home = visit(1);
        // The window is opened before the payment, so what it shows is out of date when the tap
        // comes.
        home.setFirstFreeTab();
        wait(SECOND / 2);
        if (row.friendChosen) {
            tap(home.getMoveInButton());
            waitUntil([&] { return home.friendsLoaded(); }, "the friends");
        }
        // The open window covers the street, so the elevator is called directly instead of by
        // tapping the queue.
        level().callElevatorOnGround();
        tap(findAll<SkelIconizedButton>(window<MoveInPremiumKeeplingFromQueueWindow>()).at(0));
        if (row.boarded) waitUntilBoarded(*this);
        // Makes sure that the round is at the stage its name says: aboard, or still waiting for
        // the car.
        ASSERT_EQ(elevator(*this).keepling() != nullptr, row.boarded);
        const int diamonds = money().premium;

        row.friendChosen ? tap(home.getFriend()) : tap(home.getMoveInInstantly());
        // The tap must neither cost anything nor add anyone; the single tab left stands for the
        // place that is kept.
        EXPECT_EQ(money().premium, diamonds);
        EXPECT_EQ(floor(1).numberOfKeeplings(), 4);
        EXPECT_FALSE(home.getMoveInInstantly());
        EXPECT_FALSE(home.getMoveInButton());
        EXPECT_EQ(count(findAll<MoveInKeeplingTab>(home)), 1);

        // Once he is housed the queue lets go of him, so both a vanished resident and one no
        // longer waiting end the wait. The checks below tell the two apart.
        waitUntil([&] { return !paid.get() || !contains(waiting(), paid.get()); }, "the paid resident to come or go");
        waitUntilOut(*this);
        int living = 0;
        for (const auto& resident : *level().keeplings()) living += resident->homeFloor() == 1;
        EXPECT_EQ(living, 5);
        EXPECT_TRUE(paid.get() && contains(*level().keeplings(), paid.get())) << "he has moved in";
        // Ends this round's game so that the next can start from its own save.
        kill();
    }
}

TEST_F(StreetTest, APremiumResidentIsNotPaidForAgainAfterARestart) {
    start(SavedShelter::small());
    buyPremiumArrival();
    restart();
    // carryDown() answers no question, so the ride succeeds only if the save remembers that he was
    // paid for.
    carryDown(*this);
    EXPECT_EQ(residents(), 4);
    EXPECT_EQ(money().premium, 34);
}

TEST_F(StreetTest, ADeclinedPremiumResidentWalksAway) {
    addArrival(shelter, 0).isPremium = true;
    start(shelter);
    const Weak<Keepling> talent = waiting().front();
    tapQueue(*this);
    window<MoveInPremiumKeeplingFromQueueWindow>();
    // He is declined when already aboard, so he has to leave the car again before he can walk off.
    waitUntilBoarded(*this);
    tapText(text::Cancel);
    waitUntil([&] { return !talent || talent->destroyed(); }, "the walk off");
    EXPECT_EQ(money().premium, 35);
}

// Closed by the back key, the question is declined too: else the down arrow would carry him in unpaid.
TEST_F(StreetTest, APremiumResidentWhoseQuestionIsClosedUnansweredIsNotCarriedInForNothing) {
    addArrival(shelter, 0).isPremium = true;
    start(shelter);
    tapQueue(*this);
    window<MoveInPremiumKeeplingFromQueueWindow>();
    waitUntilBoarded(*this);
    pressBack();
    waitForNoWindow();
    // Leaves time for an unpaid ride to take place, if one had been set off, before the residents
    // are counted.
    wait(5 * SECOND);
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
    EXPECT_EQ(residents(), 3);
    EXPECT_EQ(money().premium, 35);
}

TEST_F(StreetTest, AFullShelterIsOfferedAFamilyThatMovesInAlive) {
    TestServer host;
    server = &host;
    fillFirstFloor();
    start(shelter);
    lookAtStreet(*this);
    EXPECT_TRUE(sees(text::SheltersFullSign));
    tapSign(*this);
    tap(findAll<SkelButton>(window<KeeplingFamilyWindow>()).back());
    // Five already live here, so the family brings another five.
    waitUntil([&] { return residents() == 10; }, "the family");
    wait(SECOND);
    for (const auto& resident : *level().keeplings()) EXPECT_TRUE(resident->characterAnimation());
    // The server is a local of this test, so the game has to end before the server does.
    kill();
}

TEST_F(StreetTest, AnExpertOfTheMostBuiltKindComesAndWaitsBelowTheLastFloor) {
    const int needed = contentNumber("SELECT UnlockFloorNumber FROM Celebrities");
    while (count(shelter->floors) < needed - 1) shelter.addFloor(FloorType::FOOD);
    start(shelter);
    // Asks the queue afresh each time, because a restart replaces the objects and an earlier
    // pointer would no longer hold.
    const auto expert = [&] { return queue(*this).waitingCelebrity(); };
    queue(*this).onNewFloorOpened();
    EXPECT_TRUE(queue(*this).allArrivals().empty()) << "one floor short";

    quit();
    shelter.addFloor(FloorType::FOOD);
    // Only food floors were added above, so a science expert shows that this saved count decides
    // the kind.
    shelter->keeplingQueue->celebrityFloorParams[FloorType::SCIENCE] = 2;
    start(shelter);
    queue(*this).onNewFloorOpened();
    // A second floor opened at once must not bring a second expert; the restart then shows that
    // the one who came was saved.
    queue(*this).onNewFloorOpened();
    restart();
    ASSERT_EQ(waiting().size(), 1U);
    EXPECT_EQ(as<Celebrity>(waiting().front())->skillType(), FloorType::SCIENCE);
    // The count is used up by his coming, so the next expert has to be earned anew.
    EXPECT_EQ(state().keeplingQueue->celebrityFloorParams[FloorType::SCIENCE], 0);

    tapQueue(*this);
    window(SkelWindows::CELEBRITY_WINDOW);
    // Closing his window does not send him away, unlike a premium resident, so the ride goes on.
    pressBack();
    waitForNoWindow();
    sendDown(*this);
    waitUntil([&] { return expert() != nullptr; }, "the expert to get out");
    const double y = expert()->y();
    restart();
    EXPECT_NEAR(expert()->y(), y, 5);

    level().buildAndOpenFloor(FloorType::SHELTER);
    // He waits one below the last floor, so a new floor pushes him down: with one more than
    // needed, by one TILE_SIZE.
    EXPECT_EQ(expert()->desiredFloor(), count(*level().floors()) + 1);
    EXPECT_NEAR(expert()->y(), y + IContext::TILE_SIZE * (count(*level().floors()) - needed), 5);
}

TEST_F(StreetTest, VehiclesComeOneAtATimeAndWaitWhileTheStreetIsHidden) {
    start(shelter);
    const Ref<Keepling> first = level().addKeeplingInCar();
    const Ref<Keepling> second = level().addKeeplingInCar();
    wait(SECOND);
    queue(*this).hideKeeplings();
    // In sight, the first car needs at most the second before and the 4.2 seconds after, so eight
    // would be plenty if it moved while hidden.
    skip(8 * SECOND);
    EXPECT_TRUE(waiting().empty());

    queue(*this).showKeeplings();
    wait(4200);
    EXPECT_TRUE(contains(waiting(), first));
    // Both cars were ordered together, so the second still being away shows that it waits for the
    // first to finish.
    EXPECT_FALSE(contains(waiting(), second));
    waitUntil([&] { return contains(waiting(), second); }, "the second car", 6200);
}

}  // namespace
}  // namespace test
