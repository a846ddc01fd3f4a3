/*
 * Runs the publisher's landing and upsell screens against a scripted library in place of a real
 * one. The fixture hands the library to the platform before the game starts, and a test steers a
 * screen by setting what the library's functions answer between frames. Results are read from the
 * events, the recorded calls and isSthUp().
 */
#include "assets/SoundManager.h"
#include "play/Player.h"
#include "support/EventRecorder.h"
#include "support/TestLibrary.h"
#include "xpromo/Xpromodemo.h"
#include "xpromo/ZentraIntegrationManager.h"

using namespace skv;
using namespace test;
using platform::ScriptValue;
using platform::ScriptValues;

namespace {

struct PublisherScreens : testing::Test {
    void SetUp() override {
        // Has to be set before start(), so that the platform has the library by the time the game
        // asks for it.
        player.prepare = [this](TestPlatform& platform) { platform.extensions = library; };
        player.start(SavedShelter::small());
        publisher().setShowMoreGames(true);
    }
    ZentraIntegrationManager& publisher() const { return player.context().zentraIntegrationManager(); }
    // Gives the same value whatever the arguments, until a later answer for that function replaces
    // it.
    void answer(const char* function, const ScriptValue& value) {
        library->answers[function] = [value](const ScriptValues&) { return value; };
    }

    std::shared_ptr<TestLibrary> library = std::make_shared<TestLibrary>();
    Player player;
};

TEST_F(PublisherScreens, ALandingPageOpensTakesInputAndTakesItselfOff) {
    const auto heard =
        recordEvents(publisher(), {SkelEvents::WINDOW_OPENED, SkelEvents::WINDOW_CLOSED, SkelEvents::XPROMO_FAILD});
    publisher().xPromo().showLandingPage();
    player.platform().frame(3);
    // Empties the list as it is compared, so the check further down sees the second attempt alone.
    EXPECT_EQ(std::exchange(heard->types, {}), std::vector<std::string>{"xpromoFaild"}) << "none is due";

    answer("ShouldCreateLandingPageUI", true);
    answer("CreateLandingPageUIEx", 1);
    answer("OnKeyPressed", true);
    answer("OnKeyReleased", true);
    publisher().xPromo().showLandingPage();
    // The state climbs to 100 and falls back to 0. It is 100 for two rounds, each with a press of
    // Back, yet opening and closing are reported once each.
    for (const int state : {0, 50, 100, 100, 50, 0}) {
        answer("GetState", state);
        state == 100 ? player.pressBack() : player.platform().frame();
    }
    EXPECT_EQ(heard->types, (std::vector<std::string>{"WINDOW_OPENED", "WINDOW_CLOSED"}));
    EXPECT_TRUE(contains(library->calls, concat("xpromo::IMoreGamesUI OnKeyPressed(", 0x40000000 + 27, ')')));
    EXPECT_FALSE(player.windows().getWindowAtTop());
    EXPECT_EQ(library->calls.back(), "xpromo::IMoreGamesUI disposed");
    EXPECT_FALSE(publisher().isSthUp());
}

TEST_F(PublisherScreens, ComingBackEndsTheSoundHoldAlsoUnderAPublisherScreen) {
    answer("ShouldCreateLandingPageUI", true);
    answer("CreateLandingPageUIEx", 1);
    answer("GetState", 100);
    publisher().xPromo().showLandingPage();
    player.platform().frame(2);
    ASSERT_TRUE(publisher().isSthUp());
    SoundManager& sounds = player.context().soundManager();
    ASSERT_TRUE(sounds.getSaveSoundEnabled());

    player.minimise();
    // The screen must still be up, or the sound could have come back through its closing.
    ASSERT_TRUE(publisher().isSthUp());
    EXPECT_TRUE(sounds.soundEnabled());
}

TEST_F(PublisherScreens, TheUpsellScreenWorksInItsOwnViewportAndGoesWithAnyButton) {
    ScriptValue buttons;
    library->answers["CreateUpsellScreenUI"] = [&](const ScriptValues& arguments) {
        EXPECT_EQ(arguments[0].object()->callMethod("GetViewportWidth"), ScriptValue(426));
        buttons = arguments[1];
        return 1;
    };
    // The tap at 300, 600 arrives as 199, 400 in the screen's own viewport. The button is reported
    // from inside this call, so the screen has to cope with being closed while it handles a press.
    library->answers["OnPointerPressed"] = [&](const ScriptValues& arguments) {
        EXPECT_EQ(arguments, (ScriptValues{199, 400}));
        return buttons.object()->callMethod("OnButtonPressed", {"later"});
    };
    publisher().xPromo().showUpsellScreen();
    player.platform().frame();
    player.tapAt({300, 600});
    EXPECT_FALSE(publisher().isSthUp());
}

}  // namespace
