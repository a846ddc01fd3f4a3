#include "enums/GameMode.h"
#include "hud/GUI.h"
#include "hud/ToDoManager.h"
#include "play/Friends.h"
#include "play/Pupil.h"
#include "popups/floors/FriendSlot.h"
#include "popups/floors/MoveInKeeplingTab.h"
#include "popups/floors/MoveOutKeeplingTab.h"
#include "popups/floors/ResidentialFloorWindow.h"
#include "popups/menu/MenuWindow.h"
#include "popups/production/KeeplingEvictingPopupWindow.h"
#include "popups/production/PremiumHireConfirmationWindow.h"
#include "popups/shop/NotEnoughFundsWindow.h"
#include "residents/Keepling.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/production/ProductionInfo.h"
#include "social/FriendManager.h"
#include "support/TestServer.h"
#include "ui/Layers.h"

namespace {

using namespace skv;
using namespace test;

class Homes : public PlayTest {
protected:
    ResidentialFloorWindow& visit(int number) {
        tapFloor(number);
        return window<ResidentialFloorWindow>();
    }
    void showPlace(int place) {
        tapAt({82.0 + 87 * place, window<ResidentialFloorWindow>().y() + 60});
        wait(SECOND / 2);
    }
    // Up to the answer to the first question.
    void evict(int place) {
        showPlace(place);
        tapText(text::MoveOut);
        window<KeeplingEvictingPopupWindow>();
    }
    void confirm() { tapText(text::Ok); }
    int waitingFor(int number) { return level().keeplingQueueManager()->numberOfKeeplingsWaitingToFloor(number); }
    int residents() { return count(*level().keeplings()); }

    static Millis waitOf(int row, int place) {
        return SECOND * contentNumber(concat("SELECT Place", place, "Sec FROM MoveInKeeplings WHERE Floor = ", row));
    }
    // Its first resident is in the middle of making something.
    void startBusy(int diamonds, Millis left = HOUR, const SavedShelter& shelter = SavedShelter::small()) {
        start(shelter);
        money().premium = diamonds;
        ProductionInfo& slot = *floor(2).productions().at(0);
        slot.setState(ProductionStateType::PRODUCTION);
        slot.setProductionFinishTime(context().now() + left);
    }
};

TEST_F(Homes, TheWaitGoesByTheFloorsPlaceAmongHomesAndByItsResidentsAndOutlastsARestart) {
    SavedShelter shelter = SavedShelter::small();
    shelter.addResident(1);
    shelter.addResident(1);
    shelter.addFloor(FloorType::SHELTER);
    shelter.addResident(3);
    start(shelter);
    wait(SECOND);
    restart();
    const MoveInTimes times = saved()->residentialFloorKeeplingsTimes;
    ASSERT_EQ(count(times), 1) << "a full floor expects nobody";
    const Millis due = cut<Millis>(times[0].second);
    EXPECT_NEAR(due, VirtualClock::START + waitOf(2, 2), 10 * SECOND);

    skip(due - context().now() - SECOND);
    EXPECT_EQ(waitingFor(3), 0);
    skip(SECOND);
    ASSERT_EQ(waitingFor(3), 1);
    EXPECT_EQ(level().keeplingQueueManager()->waitingKeeplings().back()->id(), times[0].first->id);
    restart();
    EXPECT_TRUE(saved()->residentialFloorKeeplingsTimes.empty()) << "nobody follows while he waits on the street";
}

TEST_F(Homes, AWaitThatWasSavedBeforeItWasKnownIsLookedUpAgain) {
    SavedShelter shelter = SavedShelter::small();
    shelter.addResident(1).desiredFloor = 1;
    shelter->residentialFloorKeeplingsTimes = {{shelter->keeplings.back(), ResidentialFloorManager::NEVER}};
    shelter->keeplings.pop_back();
    start(shelter);
    skip(waitOf(1, 4));
    EXPECT_EQ(waitingFor(1), 1);
}

TEST_F(Homes, TheWindowCountsDownToTheNextResidentAndThenCallsTheElevatorForHim) {
    SavedShelter shelter;
    // Nobody else is to take the front of the queue.
    shelter->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START + DAY;
    shelter.addFloor(FloorType::SHELTER);
    start(shelter);
    visit(1);
    EXPECT_TRUE(sees(text::ArrivesIn));
    skip(waitOf(1, 1));
    EXPECT_FALSE(sees(text::ArrivesIn));

    tapAt({450, window<ResidentialFloorWindow>().y() + 390});
    waitForNoWindow();
    EXPECT_EQ(context().gameMode, GameMode::ELEVATOR_MODE);
}

// The wait is counted in whole milliseconds: what a frame leaves of a millisecond is dropped at once, so the last
// second begins with the frame that brings the wait below 1001 ms.
TEST_F(Homes, TheWaitForTheNextResidentCountsWholeMilliseconds) {
    start(SavedShelter::small());
    struct Case {
        double wait, frame;
        bool counts;
    };
    for (const Case row : {Case{1001, 0.5, false}, {1002, 0.5, true}, {1500, 16.7, true}, {600, 16.7, true}}) {
        SCOPED_TRACE(row.wait);
        const auto tab = makeRef<MoveInKeeplingTab>(context(), 0, MoveInOffer{.millisUntilArrival = row.wait});
        context().layers().addToLayer(tab, LayerId::TEXT);
        tab->tick(row.frame);
        EXPECT_EQ(sees(text::ArrivesIn), row.counts);
        context().layers().removeFromLayer(tab);
        tab->destroy();
    }
}

TEST_F(Homes, AResidentBoughtAtOnceIsChargedOnceAndIsInTheSaveThatHoldsTheCharge) {
    start(SavedShelter::small());
    const int price = visit(1).getInstantKeeplingPrice();
    EXPECT_EQ(window<ResidentialFloorWindow>().currentIndex(), 3);
    money().premium = price - 1;
    tap(window<ResidentialFloorWindow>().getMoveInInstantly());
    window<NotEnoughFundsWindow>().closeWindow();
    EXPECT_EQ(residents(), 3);

    money().premium = 2 * price;
    const auto bought = context().nextInstantKeepling->id();
    const Point button = *reach(*window<ResidentialFloorWindow>().getMoveInInstantly());
    tapAt(button);
    tapAt(button);
    kill();
    start();
    EXPECT_EQ(money().premium, price);
    ASSERT_EQ(floor(1).numberOfKeeplings(), 4);
    EXPECT_EQ(floor<ResidentialFloor>(1).getLastKeepling()->id(), bought);
    EXPECT_EQ(context().numberOfFreeKeeplings, 3);
}

TEST_F(Homes, FillingTheLastPlaceSendsAwayWhoeverWaitedForIt) {
    SavedShelter shelter = SavedShelter::small();
    shelter.addResident(1);
    start(shelter);
    wait(SECOND);
    skip(waitOf(1, 5));
    ASSERT_EQ(waitingFor(1), 1);
    tap(visit(1).getMoveInInstantly());
    EXPECT_EQ(waitingFor(1), 0);
    EXPECT_FALSE(window<ResidentialFloorWindow>().getMoveInButton());
}

TEST_F(Homes, AFriendIsOfferedOnlyWhileHeLivesElsewhere) {
    start(SavedShelter::small());
    const auto friendsOffered = [&] {
        ResidentialFloorWindow& home = window<ResidentialFloorWindow>();
        home.setFirstFreeTab();
        wait(SECOND / 2);
        tap(home.getMoveInButton());
        waitUntil([&] { return home.friendsLoaded(); });
        return count(findAll<FriendSlot>(home));
    };
    visit(1);
    ASSERT_EQ(friendsOffered(), 2);
    tap(window<ResidentialFloorWindow>().getFriend());
    EXPECT_TRUE(floor<ResidentialFloor>(1).getLastKeepling()->isFriend());

    restart();
    visit(1);
    EXPECT_EQ(friendsOffered(), 1);
    const Millis collected = context().now();
    for (const auto& owned : state().ownedFriends) owned->collectTime = collected;
    evict(3);
    confirm();
    waitForNoWindow();
    EXPECT_EQ(floor(1).numberOfKeeplings(), 3);
    ASSERT_FALSE(state().ownedFriends.empty());
    for (const auto& owned : state().ownedFriends) EXPECT_EQ(owned->collectTime, collected);
    visit(1);
    EXPECT_EQ(friendsOffered(), 2);
}

// A cancelled tutorial arms the friends tutorial again, and each start registers its fake friend once more.
TEST_F(Homes, TheFriendsTutorialsFriendIsOfferedOnceThoughTheTutorialStartsAgain) {
    start(SavedShelter::small());
    for (int starts = 0; starts < 2; ++starts) context().friendManager().addTutorialRequiredFriend();
    ResidentialFloorWindow& home = visit(1);
    tap(home.getMoveInButton());
    waitUntil([&] { return home.friendsLoaded(); });
    EXPECT_EQ(count(findAll<FriendSlot>(home)), 3);
}

TEST_F(Homes, AThirdRowOfFriendsCanBeScrolledTo) {
    TestServer localServer;
    server = &localServer;
    const SavedShelter shelter = SavedShelter::small();
    for (int i = 0; i < 7; ++i) befriend(shelter, Neighbour(localServer, concat("Pal", i)));
    start(shelter);
    ResidentialFloorWindow& home = visit(1);
    tap(home.getMoveInButton());
    waitUntil([&] { return home.friendsLoaded(); });
    wait(SECOND / 10);
    FriendSlot& last = *findAll<FriendSlot>(home).at(8);
    EXPECT_FALSE(reach(last));

    drag({130, home.y() + 380}, {130, home.y() + 280});
    wait(SECOND);
    EXPECT_EQ(residents(), 3);
    tap(last);
    EXPECT_EQ(residents(), 4);
    quit();
}

// A resident who came while the shelter had no production floor may have no speciality at all.
TEST_F(Homes, AResidentsCardNamesHisSpecialityAndHasNoLineForOneHeLacks) {
    for (const bool specialist : {true, false}) {
        start(SavedShelter::small());
        Keepling& resident = *level().keeplings()->front();
        if (!specialist) resident.setSpeciality(KeeplingState::NO_SPECIALITY);
        visit(1);
        showPlace(0);
        ASSERT_TRUE(sees(text::ResidentHome));
        EXPECT_EQ(sees(text::Speciality), specialist) << describeScreen();
        if (specialist) EXPECT_TRUE(sees(resident.speciality()));
    }
}

TEST_F(Homes, AResidentsCardShowsTheBarsThoughTheFloorTablesDoNotKnowWhereHeWorks) {
    SavedShelter shelter = SavedShelter::small();
    // A design that has left the content, under a name that no design has.
    shelter->floors[1]->id = 9999;
    shelter->floors[1]->name = text::SkillFood;
    start(shelter);
    visit(1);
    showPlace(0);
    ASSERT_TRUE(sees(text::ResidentWork));
    EXPECT_TRUE(sees(text::SkillScience));
}

TEST_F(Homes, AnEvictionIsFreeAndGoesThroughAlthoughTheWindowIsRefilledMeanwhile) {
    start(SavedShelter::small());
    visit(1);
    evict(1);
    skip(waitOf(1, 4));
    ASSERT_EQ(waitingFor(1), 1);
    confirm();
    waitForNoWindow();
    EXPECT_EQ(context().numberOfFreeKeeplings, 1);

    restart();
    EXPECT_EQ(residents(), 2);
    EXPECT_EQ(money().premium, 35);
}

// A lesson shows the floor that it is about in full colour, and the places that are counted again after a move-out too.
TEST_F(Homes, TheCounterOfAFloorInFullColourStaysInFullColourWhenItsResidentsChange) {
    start(SavedShelter::small());
    floor(1).highlight();
    visit(1);
    evict(1);
    confirm();
    waitForNoWindow();

    const auto& parts = floor(1).canvas()->children();
    const auto counter = std::ranges::find_if(parts, [](const auto& part) { return part->numChildren() >= 5; });
    ASSERT_NE(counter, parts.end());
    EXPECT_EQ((*counter)->numChildren(), 5 + residents());
    for (const auto& place : (*counter)->children()) EXPECT_TRUE(place->highlighted());
}

TEST_F(Homes, ABusyWorkerLeavesOnlyOnceHisProductionHasBeenPaidFor) {
    startBusy(0);
    const int price = floor(2).productions()[0]->speedCost();
    visit(1);
    evict(0);
    confirm();
    window<PremiumHireConfirmationWindow>();
    tapText(text::Cancel);
    window<ResidentialFloorWindow>();

    evict(0);
    confirm();
    tap(findAll<SkelIconizedButton>(window<PremiumHireConfirmationWindow>()).at(0));
    window<NotEnoughFundsWindow>().closeWindow();
    window<KeeplingEvictingPopupWindow>();
    tapText(text::Cancel);
    EXPECT_EQ(residents(), 3);

    money().premium = price + 1;
    evict(0);
    confirm();
    tap(findAll<SkelIconizedButton>(window<PremiumHireConfirmationWindow>()).at(0));
    waitForNoWindow();
    EXPECT_EQ(money().premium, 1);
    EXPECT_EQ(floor(2).productions()[0]->state(), ProductionStateType::READY_TO_SELL);
    EXPECT_EQ(floor(1).numberOfKeeplings() + floor(2).numberOfKeeplings(), 2);
    EXPECT_EQ(context().numberOfFreeKeeplings, 2);
}

TEST_F(Homes, AProductionThatEndsWhileItsPriceIsAskedCostsNothing) {
    startBusy(35, MINUTE);
    visit(1);
    evict(0);
    confirm();
    auto& question = window<PremiumHireConfirmationWindow>();
    skip(MINUTE);
    tap(findAll<SkelIconizedButton>(question).at(0));
    waitForNoWindow();
    EXPECT_EQ(residents(), 2);
    EXPECT_EQ(money().premium, 35);
}

// The back key opens the menu over a floor's window that is still sliding in, and a finger that was already on a
// move-out button then moves its resident out from under the menu, for free or for diamonds. The floor's window goes
// with him, the menu stays, and the floor is as it was left: a friend moves into the place.
TEST_F(Homes, AMoveOutFromUnderTheMenuClosesTheFloorsWindowAndLeavesTheMenu) {
    for (const bool busy : {false, true}) {
        SavedShelter shelter = SavedShelter::small();
        shelter.addResident(1);
        shelter.addResident(1);
        if (busy) {
            startBusy(0, HOUR, shelter);
            money().premium = floor(2).productions()[0]->speedCost();
        } else {
            start(shelter);
        }
        // A full floor opens on its first resident's card.
        tapFloor(1);
        auto& home = dynamic_cast<ResidentialFloorWindow&>(*windows().getWindowAtTop());
        SkelButton& moveOut = *findAll<SkelButton>(*findAll<MoveOutKeeplingTab>(home).at(0)).at(0);
        waitUntil([&] { return reach(moveOut).has_value(); }, "the move-out button", SECOND / 2);
        const Point finger = *reach(moveOut);
        press(finger);
        ASSERT_FALSE(home.backButton());
        pressBack();
        window<MenuWindow>();
        release(finger);
        window<KeeplingEvictingPopupWindow>();
        confirm();
        if (busy) tap(findAll<SkelIconizedButton>(window<PremiumHireConfirmationWindow>()).at(0));
        window<MenuWindow>();
        EXPECT_FALSE(windows().getWindowByType(ResidentialFloorWindow::NAME));
        EXPECT_EQ(floor(1).numberOfKeeplings(), 4);
        EXPECT_EQ(money().premium, busy ? 0 : 35);

        window<MenuWindow>().closeWindow();
        waitForNoWindow();
        ResidentialFloorWindow& again = visit(1);
        tap(again.getMoveInButton());
        waitUntil([&] { return again.friendsLoaded(); });
        tap(again.getFriend());
        EXPECT_EQ(floor(1).numberOfKeeplings(), 5);
        EXPECT_TRUE(floor<ResidentialFloor>(1).getLastKeepling()->isFriend());
        EXPECT_EQ(count(findAll<MoveOutKeeplingTab>(again)), 5);
    }
}

// The hire promotion begins as the home's window opens, and the bottom controls stay over it while it runs. They go
// when it ends: the to-do button's second tap would put the working floor's window in the home's place, and leave the
// question of a move-out that was asked over the home with nobody to hear its answer. The last window's closing brings
// them back.
TEST_F(Homes, AMoveOutAskedOverTheHirePromotionsWindowIsAnswered) {
    SavedShelter shelter = SavedShelter::small();
    shelter->tutorialState->hireSpecialistPromotionCompleted = false;
    start(shelter);
    const Point toDo = reach(*game().todoManager->getToDoMarker()).value();
    tapFloor(1);
    followTutorial(*this, Temper::CALM);
    evict(1);
    tapAt(toDo);
    wait(SECOND);
    tapAt(toDo);
    tapText(text::Cancel);
    window<ResidentialFloorWindow>().closeWindow();
    waitForNoWindow();
    waitUntil([&] { return reach(*game().gui->menuBtn()).has_value(); }, "the menu button");
}

}  // namespace
