/*
 * Drives a running game through saves, floor building, store offers and elevator rides, and checks
 * the resulting floors, residents and money. Each test first shapes the saved shelter, then calls
 * start with it, and only then acts through taps, dispatched events or direct calls on the level.
 * Rides and openings take game time, so their results are awaited with waitUntil, while effects
 * expected at once are checked without a wait. Several tests book the single car on purpose, to
 * see what a second request does until the car is released.
 */
#include "enums/GameMode.h"
#include "events/PromotionEvent.h"
#include "play/Digging.h"
#include "play/Experts.h"
#include "play/Producing.h"
#include "play/Street.h"
#include "popups/arrivals/MoveInPremiumKeeplingFromQueueWindow.h"
#include "popups/floors/ChooseFloorWindow.h"
#include "popups/production/WorkaholicHireConfirmationWindow.h"
#include "presentation/Cutscene.h"
#include "residents/KeeplingFactory.h"
#include "shop/PromotionManager.h"
#include "ui/SkelButton.h"

namespace {

using namespace skv;
using namespace test;
using namespace test::street;

// GoogleTest builds a new fixture for each test, so changes to the shelter never reach the next
// one.
class LevelTest : public PlayTest {
protected:
    // Raises the promotion event directly on the manager, so no store dialog is involved. Callers
    // check floor and resident counts right after it returns.
    void buyOffer(const Ref<Promotion>& offer) { context().promotionManager().dispatch<PromotionEvent>(offer); }

    int floors() const { return count(*level().floors()); }

    // Must be filled in before start is called with it. The tests rely on its first two floors and
    // three residents, so the first floor added becomes number 3.
    SavedShelter shelter = quietShelter();
};

TEST_F(LevelTest, ADamagedSaveLoadsWithEveryoneWhoHasAHome) {
    shelter.addFloor(FloorType::CELEBRITY);
    experts::addExpert(shelter, FloorType::FOOD).setHomeFloor(0);
    shelter.addResident(1, 99);
    // Stores a second copy of a resident who is already in the save; the counts below leave no
    // room for it.
    shelter->keeplings.push_back(shelter->keeplings.at(1));
    for (const int home : {1, 0, NO_FLOOR, 3, 99}) shelter.addResident(home);
    start(shelter);

    // Floor 1 keeps its three residents and gains the two added with home 1, including the one
    // given 99 as second argument. The copy and the homes 0, NO_FLOOR, 3 and 99 add nobody.
    EXPECT_EQ(floor(1).numberOfKeeplings(), 5);
    EXPECT_EQ(floor(2).numberOfKeeplings(), 1);
    EXPECT_EQ(floor(3).numberOfKeeplings(), 1) << "the expert has the first free study";
    EXPECT_EQ(context().numberOfFreeKeeplings, 4);
    restart();
    // Eleven records went in; the five residents of floor 1 and the expert remain, and that result
    // has to survive a reload.
    EXPECT_EQ(state().keeplings.size(), 6U);
}

TEST_F(LevelTest, TheDigSlotWaitsForItsPriceAndATunnelIsFree) {
    shelter.addFloor(FloorType::SHELTER);
    shelter.addFloor(FloorType::SHELTER);
    start(shelter);
    const int gold = money().gold;
    tapDigSlot(*this);
    ASSERT_EQ(floors(), 5);
    EXPECT_EQ(floor(5).type(), FloorType::TUNNEL);
    EXPECT_EQ(money().gold, gold);

    level().onTutorialComplete();
    // Sent straight to the slot with no wait after the dig, and it must not open a window. The
    // later tapDigSlot does open the floor choice.
    level().getConstructFloor()[0]->dispatch(SkelEvents::TOUCH_FAP);
    EXPECT_FALSE(windows().windowIsUp());
    tapDigSlot(*this);
    window(SkelWindows::CHOOSE_FLOOR_WINDOW);
}

TEST_F(LevelTest, GoldThatWaitsToBeCollectedCountsTowardsTheNextFloor) {
    shelter.addGoods(2).at(0)->state = ProductionStateType::COLLECT;
    start(shelter);
    const int price = contentNumber("SELECT BuildCost FROM FloorParameters WHERE FloorNumber = 2");
    // One gold short, so only the goods waiting on floor 2 can close the gap. With no gold at all
    // the same goods are not enough.
    money().gold = price - 1;
    EXPECT_TRUE(level().canAffordNewFloorAfterCollect());
    money().gold = 0;
    EXPECT_FALSE(level().canAffordNewFloorAfterCollect());
}

TEST_F(LevelTest, AnOffersFloorComesAfterATunnelThatIsDueAndOpensInView) {
    shelter.addFloor(FloorType::SHELTER);
    const int design = shelter.addFloor(FloorType::SHELTER).id;
    start(shelter);
    const auto offer = makeRef<Promotion>(PromotionTypes::FLOOR_AND_FIVE_KEEPLINGS);
    offer->newFloorId = design;
    offer->newFloorType = FloorType::SHELTER;
    for (int i = 0; i < 5; ++i) offer->newKeeplings.push_back(context().keeplingFactory().createRandomKeepling(0));
    buyOffer(offer);

    // The three residents and the five bought ones are in the save at once, before floor 6 has
    // opened.
    EXPECT_EQ(saved()->keeplings.size(), 8U);
    // Four floors exist, so the tunnel takes 5 and the bought floor moves to 6.
    EXPECT_EQ(floor(5).type(), FloorType::TUNNEL);
    waitUntil([&] { return floor(6).isOpened(); });
    EXPECT_EQ(floor(6).numberOfKeeplings(), 5);
}

// A store purchase can be answered while the floor choice is open, and its floor takes the place that was priced.
TEST_F(LevelTest, AFloorChosenAfterAnOfferTookItsPlaceIsNeitherBuiltNorCharged) {
    const int design = shelter.addFloor(FloorType::SHELTER).id;
    start(shelter);
    ChooseFloorWindow& choice = openFloorChoice(*this);
    // Read while the choice is open, so any charge for the later tap would show.
    const int gold = money().gold;
    const auto offer = makeRef<Promotion>(PromotionTypes::PREMIUM_FLOOR);
    offer->premiumFloorId = design;
    offer->premiumFloorType = FloorType::SHELTER;
    buyOffer(offer);
    ASSERT_EQ(floors(), 4);

    tap(choice.buttonOf(FloorType::FOOD));
    wait(SECOND);
    // The choice was opened for place 4, which the offer now holds. The tap must not push a floor
    // to 5, where the tunnel belongs.
    EXPECT_EQ(floors(), 4);
    EXPECT_EQ(money().gold, gold);
    tapDigSlot(*this);
    EXPECT_EQ(floor(5).type(), FloorType::TUNNEL) << "the tunnel keeps its depth";
}

TEST_F(LevelTest, FillingAFloorSendsItsQueuedArrivalAway) {
    addArrival(shelter, 1);
    start(shelter);
    const auto offer = makeRef<Promotion>(PromotionTypes::FILL_RESIDENTIAL_FLOOR);
    for (int i = 0; i < 3; ++i) offer->newKeeplings.push_back(context().keeplingFactory().createRandomKeepling(0));
    buyOffer(offer);
    // Three residents plus three offered would make six, but the floor ends at five. The total is
    // five too, so neither the spare newcomer nor the queued arrival is kept.
    EXPECT_EQ(floor(1).numberOfKeeplings(), 5);
    EXPECT_EQ(level().keeplings()->size(), 5U);
    EXPECT_FALSE(queue(*this).hasKeeplingsWaitingToFloor(1));
}

TEST_F(LevelTest, APaidRideCannotBeClosedAndIsNotSoldWhileTheCarIsBooked) {
    addArrival(shelter, 1).isPremium = true;
    start(shelter);
    level().callElevator(2, {.announce = false});
    level().callElevatorOnGround();
    EXPECT_FALSE(windows().windowIsUp());
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
    // Releases the car booked above; the paid ride that follows needs it.
    level().elevatorModeOff();

    tapQueue(*this);
    tap(findAll<SkelIconizedButton>(window<MoveInPremiumKeeplingFromQueueWindow>()).at(0));
    waitForNoWindow();
    waitUntilBoarded(*this);
    pressBack();
    EXPECT_EQ(context().gameMode, GameMode::ELEVATOR_MODE);
    waitUntilOut(*this);
    EXPECT_EQ(floor(1).numberOfKeeplings(), 4);
    EXPECT_EQ(money().premium, 34);
    EXPECT_EQ(context().gameMode, GameMode::STANDARD_MODE);
}

TEST_F(LevelTest, ABoughtWorkerWaitsForABookedCar) {
    shelter.addFloor(FloorType::SCIENCE);
    start(shelter);
    openProduction(*this, 3);
    tap(findCandidate(*this));
    // The car is booked after the candidate is tapped but before the hire is confirmed, so the
    // confirmation meets a car that is already taken.
    level().callElevator(1, {.announce = false, .follow = false});
    tap(window<WorkaholicHireConfirmationWindow>().getOkBtn());
    wait(3 * SECOND);
    EXPECT_FALSE(elevator(*this).keepling());

    level().elevatorModeOff();
    waitUntil([&] { return floor(3).numberOfKeeplings() == 1; }, "the workaholic");
}

// The bought worker's ride leaves the button held; the next passenger must still wait in the car for his answer.
TEST_F(LevelTest, APremiumArrivalAfterABoughtWorkerIsNotCarriedDownUnpaid) {
    shelter.addFloor(FloorType::SCIENCE);
    addArrival(shelter, 0).isPremium = true;
    start(shelter);
    openProduction(*this, 3);
    tap(findCandidate(*this));
    tap(window<WorkaholicHireConfirmationWindow>().getOkBtn());
    waitUntil([&] { return floor(3).numberOfKeeplings() == 1; }, "the workaholic");
    waitForNoWindow();
    // Read after the worker has arrived, so the hire is not mistaken for a charge for the ride.
    const int diamonds = money().premium;
    waitUntil([&] { return !game().cutscene->isOn(); }, "the end of the cut-scene");

    tapQueue(*this);
    window<MoveInPremiumKeeplingFromQueueWindow>();
    waitUntilBoarded(*this);
    // Long enough for a car that wrongly sets off to have delivered its passenger.
    wait(5 * SECOND);
    EXPECT_TRUE(elevator(*this).keeplingInside()) << "carried off while the question is open";
    pressBack();
    waitForNoWindow();
    wait(5 * SECOND);
    EXPECT_EQ(floor(1).numberOfKeeplings(), 3);
    EXPECT_EQ(money().premium, diamonds);
}

TEST_F(LevelTest, ATrainingWaitsForABusyCar) {
    experts::addExpert(shelter, FloorType::FOOD);
    addArrival(shelter, 1);
    start(shelter);
    tapQueue(*this);
    waitUntilBoarded(*this);
    pressBack();

    floor(experts::STUDY).click();
    tap(window<CelebrityReadyToTrainWindow>().getOkButton());
    // The arrival may still be in the car, so the cast makes the wait end only for the expert.
    waitUntil([&] { return as<Celebrity>(elevator(*this).keepling()); }, "the expert to board");
    EXPECT_EQ(context().gameMode, GameMode::TRAINING_MODE);
}

TEST_F(LevelTest, AnExpertCalledBackTooLateToTurnStillGetsHome) {
    experts::addExpert(shelter, FloorType::FOOD);
    start(shelter);
    experts::enterTrainingMode(*this);
    experts::chooseTrainee(*this);
    const double stop = floor(experts::WORK).y() - 80;
    // Cancels just around the stop, with the passenger still inside. For a floor at y 1000 the
    // stop is 920, and the wait ends between 870 and 970.
    waitUntil([&] { return elevator(*this).keeplingInside() && std::abs(elevator(*this).y() - stop) < 50; });
    level().cancelTrainingMode();

    CelebrityFloor& study = experts::study(*this);
    waitUntil([&] { return study.keeplingIsBackAtFloor(); }, "the expert to be home");
    // Being flagged as back is not enough; the expert must also be placed within the study, not
    // left where the ride ended.
    EXPECT_GT(study.celebrity()->y(), study.y());
}

}  // namespace
