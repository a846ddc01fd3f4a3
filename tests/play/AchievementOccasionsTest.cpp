/*
 * Plays the game through taps and waits and checks by number which achievements each action moves.
 * A test builds a saved shelter, begin() starts it and sets the baseline, and moved() then names
 * what has changed since its last call. Because each call renews the baseline, the order of
 * actions and checks matters: an action left unchecked shows up in the next result. progress()
 * reads a single achievement and leaves the baseline alone.
 */
#include <set>

#include "enums/FriendType.h"
#include "play/Digging.h"
#include "play/Experts.h"
#include "play/MetaMoves.h"
#include "play/Producing.h"
#include "play/Street.h"
#include "play/Tunnel.h"
#include "popups/avatar/AvatarWindow.h"
#include "social/FriendManager.h"
#include "tutorial/TutorialEvents.h"
#include "tutorial/TutorialManager.h"

namespace test {
namespace {

using namespace skv;
using Goods = ProductionStateType;

// Plays each occasion, and checks that it moves its own achievements and no others.
class AchievementOccasions : public PlayTest {
protected:
    using Ids = std::set<int>;

    // Those that have moved since the last call, the hours and taps aside.
    Ids moved() {
        const Ids ticking = {22, 23, 24, 25, 26};
        Ids ids;
        for (const auto& achievement : context().achievementManager().achievements()) {
            const double progress = achievement->progresStatus(1) + achievement->progresStatus(2);
            // Stores the new value and compares it with the old one. An id not yet in the map
            // starts at 0, so after a clear every achievement with progress counts as changed.
            const bool changed = std::exchange(_progress[achievement->id()], progress) != progress;
            if (changed && !ticking.contains(achievement->id())) ids.insert(achievement->id());
        }
        return ids;
    }
    double progress(int id) const { return context().achievementManager().find(id)->progresStatus(1); }

    void begin(const SavedShelter& shelter) {
        start(shelter);
        context().achievementManager().setBlockAchievmentPopup(true);
        // Forgets the values of an earlier shelter, since a test may begin twice. The check below
        // also fills the map, so that later calls report changes alone; 34 is the one with
        // progress from the start.
        _progress.clear();
        EXPECT_EQ(moved(), Ids{34});
    }

private:
    std::map<int, double> _progress;
};

TEST_F(AchievementOccasions, Rides) {
    SavedShelter shelter = street::quietShelter();
    street::addArrival(shelter, 1);
    begin(shelter);
    street::carryDown(*this);
    wait(2 * SECOND);
    EXPECT_EQ(moved(), (Ids{4, 5, 6, 35, 36, 37, 38, 39, 46, 47, 48}));
    EXPECT_EQ(progress(46), 1 / 500.0);

    shelter = tunnel::shelter();
    tunnel::addVisitor(shelter, FriendType::RICHMAN, 2, 10);
    begin(shelter);
    tapFloor(tunnel::FLOOR);
    window(SkelWindows::ADD_FRIEND_WINDOW);
    tapText(text::Ok);
    waitForNoWindow();
    street::waitUntilBoarded(*this);
    constexpr Point UP_ARROW{320, 900};
    tapAt(UP_ARROW);
    street::waitUntilOut(*this);
    // Only a subset is asked for, so the visit may move others as well.
    EXPECT_TRUE(std::ranges::includes(moved(), Ids{1, 2, 3, 4, 5, 6}));
}

TEST_F(AchievementOccasions, Work) {
    SavedShelter shelter = SavedShelter::small();
    stock(*shelter->floors[1], {Goods::COLLECT, Goods::READY_TO_SELL, Goods::FREE});
    shelter->keeplings[1]->speciality = shelter->floors[1]->name;
    begin(shelter);
    Ids sales;
    for (int taps = 0; taps < 2; ++taps) {
        tapFloor(2);
        wait(2 * SECOND);
        // Gathers the results of both taps, so the check says what they move together, not which
        // tap moved what.
        sales.merge(moved());
    }
    EXPECT_EQ(sales, (Ids{13, 14, 15, 60, 61, 62}));

    openProduction(*this, 2);
    tap(findCandidate(*this, level().keeplings()->at(1)));
    wait(SECOND);
    EXPECT_EQ(moved(), (Ids{7, 8, 9}));

    // Only in a tutorial is a specialist sure to produce at once.
    ProductionWindow& goods = showTab(*this, 0);
    context().tutorial = true;
    tap(goods.getHireButton(0));
    context().tutorial = false;
    EXPECT_EQ(moved(), (Ids{16, 17, 18}));

    wait(3 * SECOND);
    tapFloor(2);
    wait(2 * SECOND);
    openProduction(*this, 2, 2);
    tapText(text::Fire);
    // Progress can fall: 7 moved when the candidate was tapped, and is back at 0 after the firing.
    EXPECT_EQ(progress(7), 0);
}

TEST_F(AchievementOccasions, Building) {
    SavedShelter shelter;
    shelter.addFloor(FloorType::SHELTER);
    begin(shelter);
    tap(openFloorChoice(*this).buttonOf(FloorType::FOOD));
    waitForNoWindow();
    EXPECT_EQ(moved(), (Ids{50, 55}));
    skip(HOUR);
    openBuiltFloor(*this, floor(2));
    EXPECT_EQ(moved(), (Ids{56, 57, 58, 59}));

    // This floor is saved ready to open, so the second round needs no building and no skipped
    // hour.
    shelter.addFloor(FloorType::TUNNEL).buildingState = BuildingState::READY_TO_OPEN;
    begin(shelter);
    scrollToFloor(2);
    openBuiltFloor(*this, floor(2));
    EXPECT_EQ(moved(), (Ids{28, 29, 56, 57, 58, 59}));
}

TEST_F(AchievementOccasions, Training) {
    SavedShelter shelter = experts::withExpert();
    (*shelter->keeplings[0]->skills)[FloorType::FOOD] = 9;
    begin(shelter);
    experts::enterTrainingMode(*this);
    experts::chooseTrainee(*this);
    // Waits through progress(), which leaves the baseline alone, so moved() still reports
    // everything since begin().
    waitUntil([&] { return progress(30) > 0; });
    EXPECT_EQ(moved(), (Ids{4, 5, 6, 19, 20, 21, 30, 31, 32}));
}

TEST_F(AchievementOccasions, FriendsAndTheTunnel) {
    begin(tunnel::shelter());
    const auto neighbour = makeRef<FriendState>();
    neighbour->deviceId = "next-door";
    tunnel::enter(*this);
    tunnel::collect(*this, 0);
    EXPECT_EQ(moved(), (Ids{52, 53, 54}));
    // The same friend is added twice: the first time moves six achievements and the second none,
    // so a duplicate doesn't count.
    for (const Ids& expected : {Ids{40, 41, 42, 43, 44, 45}, Ids{}}) {
        context().friendManager().addFriend(neighbour);
        EXPECT_EQ(moved(), expected);
    }
}

TEST_F(AchievementOccasions, ElevatorsLooksTutorialsAndTime) {
    SavedShelter shelter = SavedShelter::small();
    shelter->currencies->premium = 500;
    begin(shelter);
    // 10 moves with the first purchase and not with the second, while 11 and 12 move both times.
    for (const auto& [button, expected] : {std::pair{0, Ids{10, 11, 12, 51}}, {1, Ids{11, 12, 49}}}) {
        tap(findAll<SkelIconizedButton>(askForWindow(*this, SkelWindows::BUY_ELEVATOR_WINDOW)).at(button));
        waitForNoWindow();
        EXPECT_EQ(moved(), expected);
    }
    // moved() leaves out 25 and 26, so they are read directly; 2.0 shows that progress isn't
    // capped at 1.
    EXPECT_EQ(std::pair(progress(25), progress(26)), std::pair(2.0, 2.0));

    auto& looks = dynamic_cast<AvatarWindow&>(askForWindow(*this, AvatarWindow::NAME));
    tap(looks.getRandomButton());
    tap(looks.getConfirmButton());
    // Other achievements may move here too, so only 63 is asked for. The call also renews the
    // baseline, which lets the next check expect 33 alone.
    EXPECT_TRUE(moved().contains(63));

    game().tutorialManager->dispatch<TutorialCompletedEvent>(TutorialType::CELEBRITY_TUTORIAL);
    EXPECT_EQ(moved(), Ids{33});

    skip(HOUR);
    minimise();
    // Progress 1 matches the hour skipped, and the tolerance of 0.01 leaves 36 seconds for the
    // play around it.
    for (const int id : {22, 23, 24}) EXPECT_NEAR(progress(id), 1, 0.01);
}

}  // namespace
}  // namespace test
