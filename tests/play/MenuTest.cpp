/*
 * Plays the game through its menu window and checks what the windows behind the menu do to live
 * state, to settings, to the browser and to the save. The fixture's helpers go through the menu's
 * own buttons, so opening a window that way also shows that its button exists and can be reached.
 * Every test begins with the small saved shelter; anything the player's settings or server must
 * influence is set before that start. Results are read from the running game, or after a restart
 * or quit when the point is that they were stored.
 */
#include "assets/SoundManager.h"
#include "context/Config.h"
#include "data/net/HttpConnector.h"
#include "enums/GameMode.h"
#include "meta/AchievementManager.h"
#include "platform/desktop/LocalServer.h"
#include "play/Friends.h"
#include "popups/menu/KeeplingCentralWindow.h"
#include "popups/menu/MenuWindow.h"
#include "presentation/CheatManager.h"
#include "residents/Keepling.h"
#include "shelter/floors/Floor.h"
#include "social/FriendManager.h"
#include "support/TestServer.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace test {
namespace {

using namespace skv;
using namespace SkelWindows;

struct MenuTest : PlayTest {
    // The free function has to be qualified, because this member hides it. Waiting for the window
    // afterwards means callers get a menu that has stopped sliding and can be tapped.
    MenuWindow& openMenu() {
        test::openMenu(*this);
        return window<MenuWindow>();
    }

    // A menu without the button yields null, and tapping null throws, so a missing entry fails
    // here and not in the wait for the window.
    Window& openFromMenu(WindowName name) {
        tap(openMenu().buttonFor(name));
        return window(name);
    }

    // The same words are tapped twice. Text is searched from the top layer down, so once the popup
    // is up the second tap finds the popup's button. The last second gives a notification that
    // follows the logout time to appear, without which a check that none came would prove little.
    void logOut() {
        tapText(text::LogOut);
        window(PARTNER_LOGOUT_POPUP);
        tapText(text::LogOut);
        waitUntil([&] { return !context().friendManager().logged(); }, "the logout");
        wait(SECOND);
    }
};

TEST_F(MenuTest, EachButtonOpensItsWindowAndSoundsReturnAfterwards) {
    start(SavedShelter::small());
    // Held by reference, so that each expectation below reads the mode of that moment.
    const std::string& mode = context().zentraIntegrationManager().mode();
    const std::pair<WindowName, std::string_view> windowModes[] = {
        {MY_FRIENDS_WINDOW, "friends"}, {ACHIEVEMENTS_WINDOW, "achievements"},
        {AVATAR_WINDOW, "avatar"},      {BUY_ELEVATOR_WINDOW, "elevator_buy"},
        {CASH_SHOP_WINDOW, "bank"},     {SETTINGS_WINDOW, "settings"},
        {ABOUT_WINDOW, "about"},        {KEEPLING_CENTRAL_WINDOW, "keepling_central"},
        {GITF_CODE_WINDOW, "gift_code"}};
    // Each round sees the mode go from "UI" in the menu to the window's own and to "general" once
    // nothing is open. The second after the removal comes before the sound check because the
    // sounds return with a delay.
    for (const auto& [name, publisherMode] : windowModes) {
        SCOPED_TRACE(name);
        MenuWindow& menu = openMenu();
        EXPECT_EQ(mode, "UI");
        tap(menu.buttonFor(name));
        window(name);
        EXPECT_EQ(mode, publisherMode);
        windows().removeAll();
        EXPECT_EQ(mode, "general");
        wait(SECOND);
        EXPECT_TRUE(context().soundManager().soundEnabled());
    }

    // The loop saw the sounds on with no window up; this is the other half, with the menu open.
    MenuWindow& menu = openMenu();
    EXPECT_FALSE(context().soundManager().soundEnabled());
    EXPECT_EQ(menu.buttonFor(CHEAT_WINDOW), nullptr);
    EXPECT_FALSE(context().cheatManager().checkForCheater("")) << "no cheat user is set, and that matches nobody";
    // In this mode the button can still be hit, but the tap opens nothing and the menu stays on
    // top.
    context().gameMode = GameMode::ELEVATOR_MODE;
    tap(menu.buttonFor(ABOUT_WINDOW));
    EXPECT_EQ(windows().getWindowAtTop(), &menu);
}

TEST_F(MenuTest, TheBackKeyOpensTheMenuAndThenAsksWhetherToLeave) {
    start(SavedShelter::small());
    // The key swaps the two windows back and forth; the list ends on the popup because the leave
    // button is tapped next.
    for (const WindowName name : {MENU_WINDOW, EXIT_CONFIRMATION_POPUP, MENU_WINDOW, EXIT_CONFIRMATION_POPUP}) {
        pressBack();
        window(name);
    }
    // Changed in memory just before leaving, so finding 77 in the file shows that leaving saves.
    money().gold = 77;
    tapText(text::ExitLeave);
    EXPECT_TRUE(platform().testHost().exited);
    EXPECT_EQ(saved()->currencies->gold, 77);
}

TEST_F(MenuTest, ATapOnARowFlipsItsSettingForGoodAndADragDoesNot) {
    start(SavedShelter::small());
    openFromMenu(SETTINGS_WINDOW);
    tapText(text::SettingMusic);
    tapText(text::SettingNotifications);
    // The finger moves along one row at height 215. That soundEnabled is still true after the
    // restart shows the drag did not count as a tap.
    drag({100, 215}, {400, 215});
    EXPECT_TRUE(sees(text::Off));

    restart();
    EXPECT_TRUE(state().soundEnabled);
    EXPECT_FALSE(state().musicEnabled);
    EXPECT_FALSE(state().notificationsEnabled);
}

TEST_F(MenuTest, TheGuideTurnsOnAFlickOrALongDragAndOtherwiseScrolls) {
    start(SavedShelter::small());
    const auto& guide = dynamic_cast<KeeplingCentralWindow&>(openFromMenu(KEEPLING_CENTRAL_WINDOW));
    // Each swipe starts on the tab where the one before it ended, so the order matters: 0, 0, then
    // 1 by the flick, back to 0, and 1 again.
    const struct {
        const char* what;
        double distance;
        int frames;
        int tab;
    } swipes[] = {{"flick to nowhere", 100, 5, 0},
                  {"slow and short", -240, 40, 0},
                  {"flick", -100, 5, 1},
                  {"slow and long", 400, 40, 0},
                  {"quick and long", -400, 10, 1}};
    for (const auto& swipe : swipes) {
        // Rightward swipes run from 100 to at most 500, leftward ones from 540 down to at least
        // 140.
        const double from = swipe.distance > 0 ? 100 : 540;
        drag({from, 600}, {from + swipe.distance, 600}, swipe.frames);
        wait(SECOND / 2);
        EXPECT_EQ(guide.currentIndex(), swipe.tab) << swipe.what;
    }

    EXPECT_TRUE(sees(text::GlossaryTerm1));
    // These drags go 530 up and only 20 sideways, so they scroll the page and the tab stays at 1.
    for (int page = 0; page < 4; ++page) drag({300, 880}, {320, 350});
    wait(SECOND);
    EXPECT_EQ(guide.currentIndex(), 1);
    EXPECT_FALSE(sees(text::GlossaryTerm1));
    EXPECT_TRUE(sees(text::GlossaryInfo14));
}

TEST_F(MenuTest, TheTermsAndTheSeasonOpenInTheBrowser) {
    start(SavedShelter::small());
    openFromMenu(ABOUT_WINDOW);
    tapText(text::TermsOfUse);
    windows().removeAll();
    wait(SECOND);
    openFromMenu(KEEPLING_CENTRAL_WINDOW);
    tapText(text::SeasonStoreButton);
    EXPECT_EQ(platform().testHost().openedUrls,
              (std::vector{context().getConfigParam(Config::TERMS_ADDRESS).value(),
                           context().getConfigParam(Config::SEASON_ADDRESS).value()}));
}

TEST_F(MenuTest, ALogoutStartsANewGameOnlyOnceTheServerHoldsTheOldOne) {
    TestServer realServer;
    server = &realServer;
    // Each fault is put in after the login, so that only the logout meets it. A restart builds a
    // new platform and game, which clears the fault for the next round.
    const std::pair<const char*, std::function<void(TestHttp&)>> faults[] = {
        {"refused",
         [](TestHttp& http) {
             http.answer(std::string(platform::localServerRoot()), R"({"action":"store","status":"error"})");
         }},
        {"stalled", [](TestHttp& http) { http.holding = true; }},
        {"never tied", [&](TestHttp&) { context().http().connectedWithPartner = false; }},
    };
    start(SavedShelter::small());
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        logIn(*this, "Robin");
        fault(platform().testHttp());
        logOut();
        EXPECT_FALSE(windows().isWindowUpByType(EXIT_NOTIFICATION_POPUP));
        restart();
        EXPECT_EQ(state().floors.size(), 2U);
    }

    // With no fault the popup does come, and the save then holds no floors.
    logIn(*this, "Robin");
    logOut();
    window(EXIT_NOTIFICATION_POPUP);
    quit();
    EXPECT_TRUE(saved()->floors.empty());
}

TEST_F(MenuTest, TheCheatUserGetsWorkingCheats) {
    settings[Config::CHEATER_ID] = "1234";
    start(SavedShelter::small());
    CheatManager& cheats = context().cheatManager();
    // Part of the id is not enough.
    EXPECT_FALSE(cheats.checkForCheater("123"));
    EXPECT_TRUE(cheats.checkForCheater("1234"));
    openFromMenu(CHEAT_WINDOW);

    // Resetting first makes the sums below exact, whatever the shelter started with.
    tapText("Reset money (0)");
    tapText("Add gold (10 000 000)");
    tapText("Add supplies (10 000)");
    EXPECT_EQ(std::tuple(money().gold, money().premium, money().social), std::tuple(10'000'000, 0, 10'000));

    tapText("Open all achievements");
    EXPECT_TRUE(std::ranges::all_of(context().achievementManager().achievements(), &Achievement::completed));

    tapText("Show treasures");
    // The treasures come one after another, one for each row of the content table, and each has to
    // be closed before the next is awaited.
    for (int left = contentNumber("SELECT count(*) FROM Treasures"); left > 0; --left) {
        waitUntil([&] { return windows().areAnyOfWindowsUp({TREASURE_WINDOW}); }, "a treasure");
        windows().getWindowAtTop()->closeWindow();
    }
    window(CHEAT_WINDOW);
    EXPECT_EQ(money().gold, 10'000'000);

    tapText("Build all floors");
    wait(SECOND);
    EXPECT_EQ(std::ranges::count(*level().floors(), FloorType::CELEBRITY, &Floor::type),
              contentNumber("SELECT count(*) FROM CelebritiesFloors"));
    for (const Floor* built : *level().floors()) {
        EXPECT_TRUE(built->isOpened());
        if (built->type() == FloorType::CELEBRITY) EXPECT_NE(built->keeplings().at(0)->animationName(), "");
    }
    EXPECT_EQ(windows().getWindowAtTopType(), CHEAT_WINDOW);

    tapText("Show all promotions");
    pressBack();
    EXPECT_TRUE(cheats.treasuresEnabled);
    EXPECT_FALSE(cheats.addingCelebrityManually);
}

}  // namespace
}  // namespace test
