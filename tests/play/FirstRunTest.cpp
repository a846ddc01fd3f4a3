#include "platform/Files.h"
#include "platform/Stores.h"
#include "play/Pupil.h"
#include "play/gallery/Gallery.h"
#include "popups/production/ProductionSlot.h"
#include "popups/production/ProductionWindow.h"
#include "presentation/IntroManager.h"
#include "shelter/floors/Floor.h"
#include "shelter/production/ProductionInfo.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/SkelButton.h"
#include "ui/windows/WarningPopup.h"

using namespace skv;
using namespace test;

namespace {

void skipIntro(Player& player) {
    player.tapAt({320, 480});
    player.tapAt({320, 480});
    player.waitUntil([&] { return player.game().tutorialManager->running(); }, "the tutorial");
}

struct Newcomer {
    const char* name;
    Temper temper;
    bool online;
};

void PrintTo(const Newcomer& newcomer, std::ostream* out) {
    *out << newcomer.name;
}

struct FirstRun : testing::TestWithParam<Newcomer> {
    TestServer server;
    Player player;
};

TEST_P(FirstRun, LeadsFromAnEmptyFolderToASavedShelter) {
    if (GetParam().online) player.server = &server;
    player.start();
    if (GetParam().temper == Temper::HASTY) skipIntro(player);
    player.waitUntil([&] { return player.game().tutorialManager->running(); }, "the film's end", MINUTE);

    followTutorial(player, GetParam().temper, [&](int step) { EXPECT_FALSE(player.saved()) << step; });
    ASSERT_TRUE(player.saved());
    // The staged scene's workers were never among the jobless, and both residents now have work.
    EXPECT_EQ(player.context().numberOfFreeKeeplings, 0);
    const int diamonds = contentNumber("SELECT Value FROM Parameters WHERE Name = 'StartDiamondValue'") + 5;
    EXPECT_EQ(player.money().premium, diamonds);

    player.restart();
    EXPECT_FALSE(player.context().tutorial);
    ASSERT_EQ(player.level().floors()->size(), 2U);
    EXPECT_EQ(player.floor(2).type(), FloorType::FOOD);
    EXPECT_EQ(player.floor(2).numberOfKeeplings(), 2);
    EXPECT_EQ(player.money().premium, diamonds);
}

TEST(Reinstalling, APennilessPupilGetsThroughAndThenGetsWhatWasPaidForBefore) {
    Player player;
    player.device = iPhone();
    player.prepare = [](TestPlatform& platform) {
        platform.stores->account.undelivered = {"com.zentrae.skelvane.PromotionFloorCurrency"};
    };
    player.start();
    player.money().gold = 0;
    skipIntro(player);
    followTutorial(player, Temper::CALM, [&](int step) { EXPECT_GE(player.money().gold, 0) << step; });
    EXPECT_EQ(player.statistics({"\"id\":\"tutorial"}).size(), 31U);

    player.wait(SECOND / 2);
    EXPECT_EQ(player.saved()->floors.size(), 3U);
}

// A first lesson broken off just before its reward leaves nothing behind: the next start is a first run again.
TEST(BrokenOff, AFirstLessonLeftBeforeItsEndStartsAgainFromTheFilm) {
    Player player;
    player.start();
    skipIntro(player);
    struct Left {};
    EXPECT_THROW(followTutorial(player, Temper::CALM,
                                [](int step) {
                                    if (step == 33) throw Left{};
                                }),
                 Left);
    player.quit();
    EXPECT_FALSE(player.saved());

    player.start();
    EXPECT_TRUE(player.game().introManager->playing());
    skipIntro(player);
    followTutorial(player, Temper::HASTY);
    ASSERT_TRUE(player.saved());
    EXPECT_EQ(player.saved()->floors.size(), 2U);
    EXPECT_EQ(player.saved()->currencies->premium,
              contentNumber("SELECT Value FROM Parameters WHERE Name = 'StartDiamondValue'") + 5);
}

// The player hears of it in his own language before the film, and the file stays as it was found.
TEST(DamagedSave, IsKeptAsideAndTheNewShelterBeginsOnceThePlayerHasBeenTold) {
    const LogCapture log;
    const std::string garbage(5000, 'g');
    Player player;
    player.device.language = "de";
    player.device.preferredLanguages = {"de"};
    player.prepare = [&](TestPlatform& platform) { platform.files->write("state.db", garbage); };
    player.launch();
    player.prepare = nullptr;
    player.platform().frame(2);

    WarningPopup& notice = player.window<WarningPopup>();
    EXPECT_TRUE(player.sees("Dein alter Bunker ließ sich nicht lesen. Er bleibt aufbewahrt, und ein neuer beginnt."));
    EXPECT_FALSE(player.game().introManager->playing());
    player.tap(findAll<SkelButton>(notice).front());
    skipIntro(player);
    followTutorial(player, Temper::HASTY);

    ASSERT_TRUE(player.saved());
    EXPECT_EQ(player.platform().files->read(platform::Folder::STORAGE, "state.db.damaged-1"), garbage);
    EXPECT_TRUE(log.hasError("damaged"));
    // Only the start that found the damage tells of it.
    player.restart();
    EXPECT_FALSE(player.windows().find<WarningPopup>());
}

// Another device's shelter is not this one's to play, and is kept aside once this one's is saved in its place.
TEST(ForeignSave, IsKeptAsideWhenTheNewShelterIsFirstSaved) {
    Player player;
    const auto own = player.device.uid;
    player.device.uid = "another-device";
    player.start(SavedShelter::small());
    player.kill();

    player.device.uid = own;
    player.launch();
    const auto theirs = player.platform().files->read(platform::Folder::STORAGE, "state.db");
    player.start();
    skipIntro(player);
    followTutorial(player, Temper::HASTY);

    ASSERT_TRUE(player.saved());
    EXPECT_EQ(player.saved()->floors.size(), 2U);
    EXPECT_EQ(player.platform().files->read(platform::Folder::STORAGE, "state.db.other-device-1"), theirs);
}

TEST(FirstGold, ASecondTapWhileTheCoinsFlyOpensNoWindow) {
    constexpr int COLLECT_STEP = 33;
    Player player;
    player.start();
    skipIntro(player);
    int flightFrames = 0;
    followTutorial(player, Temper::CALM, [&](int step) {
        if (step != COLLECT_STEP) return;
        const Point spot = *promptedSpot(player);
        player.tapAt(spot);
        player.platform().frame(5);
        player.tapAt(spot);
        for (; flightFrames < 120 && player.game().tutorialManager->running()->currentState() + 1 == step;
             ++flightFrames) {
            player.platform().frame();
            ASSERT_FALSE(player.windows().isWindowUpByType(SkelWindows::PRODUCTION_WINDOW)) << flightFrames;
        }
    });
    EXPECT_GT(flightFrames, 0);
}

// The step of the first good points at it once the window has slid to the goods, and is done with slides then; the
// step of the second good brings the window back to the goods whenever it leaves them.
TEST(Goods, OnlyTheSecondGoodsStepBringsTheWindowBackToTheGoods) {
    constexpr int FIRST_GOOD_STEP = 23;
    constexpr int SECOND_GOOD_STEP = 31;
    constexpr int WORKER_TAB = 1;
    Player player;
    player.start();
    skipIntro(player);
    std::vector<int> tabsAfterASlideAway;
    followTutorial(player, Temper::CALM, [&](int step) {
        if (step != FIRST_GOOD_STEP && step != SECOND_GOOD_STEP) return;
        ProductionWindow& window = *player.windows().find<ProductionWindow>();
        const auto slid = recordEvents(window, {SkelEvents::BOOKMARK_CHANGED});
        window.gotoBookmark(WORKER_TAB);
        player.waitUntil([&] { return slid->types.size() == 1; }, "the slide");
        player.wait(SECOND);
        tabsAfterASlideAway.push_back(window.currentIndex());
        window.gotoBookmark(0);
        player.waitUntil([&] { return slid->types.size() >= 2 && promptedSpot(player); }, "the goods again");
    });
    EXPECT_EQ(tabsAfterASlideAway, (std::vector{WORKER_TAB, 0}));
}

// Each arrow from the place and side that its step gives it, from the corner of what it shows: the buttons' points lie
// at their right ends or their tops, and each floor's halfway across the screen.
TEST(FirstLesson, SendsEachArrowToItsStepsPlace) {
    constexpr double ACROSS = 320;
    using enum ArrowSide;
    Player player;
    player.start();
    skipIntro(player);
    expectArrowsAt(player, {
                               {1, {200, 40}, RIGHT},      // shuffle
                               {1, {200, 40}, RIGHT},      // confirm
                               {4, {25, -40}, RIGHT},      // the tutor
                               {6, {215, 45}, ABOVE},      // the dig slot
                               {7, {265, 45}, RIGHT},      // homes
                               {9, {215, 45}, RIGHT},      // open
                               {11, {103, 50}, RIGHT},     // call the elevator
                               {12, {103, 70}, RIGHT},     // go down
                               {14, {215, 45}, ABOVE},     // the dig slot
                               {15, {215, 45}, RIGHT},     // food
                               {17, {215, 45}, RIGHT},     // open
                               {19, {ACROSS, 50}, ABOVE},  // the food floor
                               {20, {110, 0}, ABOVE},      // hire for the first good
                               {21, {250, 0}, ABOVE},      // the tutor's row
                               {23, {110, 0}, ABOVE},      // produce the first good
                               {25, {-50, 50}, LEFT},      // sell
                               {27, {103, 50}, RIGHT},     // call the elevator
                               {28, {103, 50}, RIGHT},     // go down
                               {29, {ACROSS, 50}, ABOVE},  // the food floor
                               {30, {250, 0}, ABOVE},      // the second resident's row
                               {31, {110, 0}, ABOVE},      // produce the second good
                               {33, {-50, 50}, LEFT},      // collect
                           });
}

// The lesson's floors are dug and its first good is made in a moment, and the floors are then opened at the player's
// tap. Whatever he does while one of them is on its way, the lesson goes on to its end.
using Disturbance = std::function<void(Player&)>;

struct Interruption {
    const char* name;
    // The step whose answer starts it.
    int step;
    Disturbance make;
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

struct Lesson : testing::TestWithParam<Interruption> {};

constexpr int FOOD_FLOOR = 2;

// The lit button takes taps as soon as the gates meet, a moment before the floor tells that they are shut.
Disturbance tapOpenAsTheGatesMeet(int number) {
    return [=](Player& player) {
        Floor& floor = player.floor(number);
        player.waitUntil([&] { return floor.getOpenButton() && player.reach(*floor.getOpenButton()); }, "the gates");
        const auto shut = recordEvents(floor, {SkelEvents::GATES_CLOSED});
        player.tapAt(*player.reach(*floor.getOpenButton()));
        ASSERT_TRUE(floor.isOpened());
        ASSERT_TRUE(shut->types.empty());
    };
}

Disturbance whileDug(int number, const Disturbance& disturb) {
    return [=](Player& player) {
        ASSERT_EQ(player.floor(number).buildingState(), BuildingState::IN_PROGRESS);
        disturb(player);
    };
}

Disturbance whileTheFirstGoodIsMade(const Disturbance& disturb) {
    return [=](Player& player) {
        const ProductionInfo& good = *player.floor(FOOD_FLOOR).productions().at(0);
        player.waitUntil([&] { return good.state() != ProductionStateType::FREE; }, "the good");
        ASSERT_EQ(good.state(), ProductionStateType::PRODUCTION);
        disturb(player);
    };
}

void setClockBack(Player& player) {
    player.platform().virtualClock().epoch -= HOUR;
}

void comeBackWithTheClockSetBack(Player& player) {
    player.minimise(-12 * HOUR);
}

TEST_P(Lesson, GoesOnWhateverThePlayerDidWhileAThingWasOnItsWay) {
    Player player;
    player.start();
    skipIntro(player);
    struct Interrupted {};
    EXPECT_THROW(followTutorial(player, Temper::CALM,
                                [&](int step) {
                                    if (step != GetParam().step) return;
                                    player.tapAt(*promptedSpot(player));
                                    GetParam().make(player);
                                    throw Interrupted{};
                                }),
                 Interrupted);
    followTutorial(player, Temper::CALM);
    EXPECT_FALSE(player.context().tutorial);
}

// The steps that ask for the kind of each floor, for the tutor's hire and for the first good.
constexpr int HOME_CHOICE = 7;
constexpr int FOOD_CHOICE = 15;
constexpr int TUTOR_HIRED = 21;
constexpr int FIRST_GOOD = 23;

// A stalled frame lets the lesson's pauses run out at once while the tutor's portrait is still on its way to his tab.
// The player taps on at once, and taps the goods' button as soon as it comes into view if it still offers the hire.
void hurryOnAsTheTutorFliesIn(Player& player) {
    const ProductionWindow& window = *player.windows().find<ProductionWindow>();
    const auto offersHire = [&] { return window.getProductionSlot(0)->getType() == SlotType::HIRE; };
    player.platform().frameAfter(MINUTE);
    player.waitUntil([&] { return promptedSpot(player).has_value(); }, "something to tap");
    player.tapAt(*promptedSpot(player));
    player.waitUntil([&] { return !offersHire() || player.reach(*window.getHireButton(0)); }, "the goods");
    if (offersHire()) player.tapAt(*player.reach(*window.getHireButton(0)));
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, Lesson,
    testing::Values(
        Interruption{"HomeOpenedAsItsGatesMeet", HOME_CHOICE, tapOpenAsTheGatesMeet(1)},
        Interruption{"FoodOpenedAsItsGatesMeet", FOOD_CHOICE, tapOpenAsTheGatesMeet(FOOD_FLOOR)},
        Interruption{"HomeDugWhileTheClockIsSetBack", HOME_CHOICE, whileDug(1, setClockBack)},
        Interruption{"FoodDugWhileTheClockIsSetBack", FOOD_CHOICE, whileDug(FOOD_FLOOR, setClockBack)},
        Interruption{"HomeDugWhileAwayAndTheClockSetBack", HOME_CHOICE, whileDug(1, comeBackWithTheClockSetBack)},
        Interruption{"FoodDugWhileAwayAndTheClockSetBack", FOOD_CHOICE,
                     whileDug(FOOD_FLOOR, comeBackWithTheClockSetBack)},
        Interruption{"FirstGoodMadeWhileTheClockIsSetBack", FIRST_GOOD, whileTheFirstGoodIsMade(setClockBack)},
        Interruption{"FirstGoodMadeWhileAwayAndTheClockSetBack", FIRST_GOOD,
                     whileTheFirstGoodIsMade(comeBackWithTheClockSetBack)},
        Interruption{"TutorHiredInAStalledFrame", TUTOR_HIRED, hurryOnAsTheTutorFliesIn}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Newcomers, FirstRun,
                         testing::Values(Newcomer{"Calm", Temper::CALM, true}, Newcomer{"Hasty", Temper::HASTY, true},
                                         Newcomer{"HastyOffline", Temper::HASTY, false},
                                         Newcomer{"Slow", Temper::SLOW, true},
                                         Newcomer{"SlowOffline", Temper::SLOW, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

GALLERY_SCENE(firstRun) {
    player.start();
    skipIntro(player);
    followTutorial(player, Temper::CALM,
                   [&](int step) { player.shot(concat("tutorial-", step < 10 ? "0" : "", step)); });
}
