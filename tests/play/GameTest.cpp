/*
 * Plays the game as a whole through its life cycle: starting, minimising, quitting and coming
 * back, on several devices and with an asset or the server missing. Time away is given to
 * minimise() and restart() on a virtual clock, after which the save, the running state and the
 * screen are compared. Where loading itself is under test, launch() is used and frames are run by
 * hand, so that a test can stop partway.
 */
#include "app/CurrencyFlow.h"
#include "app/StartUp.h"
#include "assets/SoundManager.h"
#include "enums/SkelSounds.h"
#include "events/WindowEvents.h"
#include "hud/GUI.h"
#include "platform/Stage.h"
#include "play/AlteredAssets.h"
#include "play/MetaMoves.h"
#include "play/gallery/Gallery.h"
#include "shelter/floors/Floor.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "utils/Base64.h"
#include "vantor/Vantor.h"
#include "vantor/events/ResizeEvent.h"
#include "vantor/render/Renderer.h"
#include "xpromo/Xpromodemo.h"
#include "xpromo/ZentraIntegrationManager.h"

using namespace skv;
using namespace test;

namespace {

using GameTest = PlayTest;

TEST_F(GameTest, ClosingAndMinimisingSaveAndDeadlinesRunOnMeanwhile) {
    SavedShelter shelter = SavedShelter::small();
    FloorState& site = shelter.addFloor(FloorType::SCIENCE);
    site.buildingState = BuildingState::IN_PROGRESS;
    site.buildingFinishTime = VirtualClock::START + HOUR;
    start(shelter);

    game().currencies->change(CurrencyType::GOLD, 20, "test");
    // 12480 is the gold of the small shelter, so the save still holds the amount from before the
    // gain of 20.
    EXPECT_EQ(saved()->currencies->gold, 12480) << "gold does not save by itself";
    minimise(MINUTE);
    EXPECT_EQ(saved()->currencies->gold, 12500);
    EXPECT_EQ(floor(3).buildingState(), BuildingState::IN_PROGRESS);

    // The minute already spent away and this hour together pass the site's deadline, which was one
    // hour after the start.
    restart(HOUR);
    EXPECT_EQ(level().floors()->size(), 3U);
    EXPECT_EQ(floor(2).numberOfKeeplings(), 1);
    EXPECT_NE(floor(3).buildingState(), BuildingState::IN_PROGRESS);
    EXPECT_TRUE(sees("12 500"));
}

TEST_F(GameTest, AGainThatIsStillFlyingIsSavedAndBookedOnce) {
    start(SavedShelter::small());
    // Given a point, the gain flies across the screen and is added to the money in parts: of the
    // 5, the money shows 35 after half a second and 40 at the end.
    game().currencies->change(CurrencyType::PREMIUM, 5, "test", Point{300, 500});
    wait(SECOND / 2);
    EXPECT_EQ(money().premium, 35);

    minimise();
    EXPECT_EQ(saved()->currencies->premium, 40);
    // The flight ends after the save has already counted it, and must not add the same gain again.
    wait(SECOND);
    EXPECT_EQ(money().premium, 40);
}

TEST_F(GameTest, OnlyALongAbsenceStartsANewSession) {
    start(SavedShelter::small());
    const std::string session = context().statistics().parameters().session_id;
    // The two absences lie on either side of the limit: 600 seconds keep the session, 602 begin a
    // new one.
    minimise(600 * SECOND);
    EXPECT_EQ(state().sessionCount, 1);
    EXPECT_EQ(context().statistics().parameters().session_id, session);
    minimise(602 * SECOND);
    EXPECT_EQ(state().sessionCount, 2);
    EXPECT_NE(context().statistics().parameters().session_id, session);
}

// The device's language was changed while the game was away.
TEST_F(GameTest, TheFloorsSpeakTheLanguageThatTheDeviceHasOnComingBack) {
    start(SavedShelter::small());
    ASSERT_TRUE(sees("New floor"));
    platform().device->language = "de";
    minimise();
    EXPECT_EQ(context().languageName(), "DE_DE");
    EXPECT_TRUE(sees("Neue Etage")) << describeScreen();
    EXPECT_FALSE(sees("New floor"));
}

TEST_F(GameTest, AnErrorInOneFrameIsLoggedAndTheNextRuns) {
    start(SavedShelter::small());
    const LogCapture log;
    context().engine().delay(0.01, &game(), [] { throw std::runtime_error("slip"); });
    wait(SECOND);
    EXPECT_EQ(log.errors.size(), 3U);
    EXPECT_TRUE(log.hasError("error message: slip"));
    EXPECT_TRUE(log.hasError("stack trace: "));
    // The back button still opens the menu, so the game goes on taking input after the error.
    pressBack();
    window(SkelWindows::MENU_WINDOW);
}

// However long the last step of building the scene takes, the level's first tick counts only the frame after it: a
// step as long as the pause between two jingles does not have a jingle play as soon as loading ends.
TEST_F(GameTest, TheLevelsFirstTickLeavesOutTheLastStepOfTheStart) {
    start(SavedShelter::small());
    quit();
    launch();
    // Frames are run until the controls exist but the top panel does not, which is the point just
    // before the last step.
    for (int frames = 0; !game().gui; ++frames) {
        ASSERT_LT(frames, 400) << "the controls are not made";
        platform().frame();
    }
    ASSERT_FALSE(game().topPanel);
    // The clock jumps before the last step is called by hand, so to the level it looks as if that
    // step had taken two minutes.
    platform().virtualClock().advance(2 * MINUTE);
    game().startUp->initManagement(0);
    ASSERT_TRUE(game().topPanel);
    // The sounds wait for the end of loading.
    for (int frames = 0; !context().gameStarted; ++frames) {
        ASSERT_LT(frames, 400) << "the game does not finish loading";
        platform().frame();
    }
    platform().frame(2);
    const RecordingAudio& audio = platform().recordingAudio();
    for (const std::string_view jingle : {SkelSounds::SOUND1, SkelSounds::SOUND2, SkelSounds::SOUND3}) {
        EXPECT_FALSE(audio.heard(jingle)) << jingle;
    }
}

TEST_F(GameTest, AStartThatCannotGoOnSaysWhy) {
    for (const char* missing : {"text_styles", "content.s3db", "textures_xml/big/big101.json"}) {
        const TempFolder assets;
        const LogCapture log;
        prepare = withoutAsset(missing, assets);
        launch();
        // The loop ends at the first failure told to the host. If none comes within 100 frames,
        // the text searched below is empty and the check names the asset.
        for (int frames = 0; frames < 100 && !platform().testHost().failure; ++frames) platform().frame();
        EXPECT_NE(platform().testHost().failure.value_or("").find(missing), std::string::npos) << missing;
        // The game is ended while its folder of assets still exists, as the folder goes at the end
        // of each round.
        kill();
    }
}

TEST_F(GameTest, AFirstRunGoesOnWithoutItsFilm) {
    const TempFolder assets;
    const LogCapture log;
    prepare = withoutAsset("assets_mobile/intro/intro.movie", assets);
    start();
    window(SkelWindows::AVATAR_WINDOW);
    EXPECT_TRUE(context().soundManager().getSaveSoundEnabled());
    kill();
}

TEST_F(GameTest, ANewerVersionIsAnnouncedAfterTheDailyReward) {
    // The answers are set before the launch, because the game asks for them while it starts.
    prepare = [](TestPlatform& platform) {
        platform.testHttp().answer("get_current_game_version", "999.0.0");
        platform.testHttp().answer("get_new_features", "More floors");
    };
    start(SavedShelter::small());
    window(SkelWindows::UPDATE_WINDOW);
    EXPECT_TRUE(sees("More floors"));

    start(withRewardDue(0));
    waitForTouchable(*this, SkelWindows::DAILY_REWARD_STANDARD_WINDOW);
    // The update has to hold back while the reward is open, and appears only once the reward is
    // claimed and its info window closed.
    EXPECT_FALSE(windows().isWindowUpByType(SkelWindows::UPDATE_WINDOW));
    windows().getWindowAtTop()->dispatch(SkelEvents::CLAIM_DAILY_REWARD);
    window(SkelWindows::DAILY_REWARD_INFO_WINDOW);
    tapText(text::Ok);
    window(SkelWindows::UPDATE_WINDOW);
}

TEST_F(GameTest, EveryDeviceStartsWithItsOwnGeometry) {
    struct Case {
        platform::Device device;
        double width, height, offset;
        const char* textures;
    };
    // Its width times 800 / 1089 comes out a hair below 800, which must still be the whole 800.
    platform::Device wideAndroid = androidPhone();
    wideAndroid.screenWidth = 1089;
    wideAndroid.screenHeight = 1452;
    // A stage 800 wide shows (800 - 640) / 2 = 80 more on each side than the design, hence the
    // offset. The height follows the screen's proportions: for 1089 x 1452 it is 800 x 1452 / 1089
    // = 1066.67, cut to 1066.
    for (const Case& row :
         {Case{device, 640, 960, 0, "textures_pc"}, Case{iPhone(), 640, 1136, 0, "textures_ios"},
          Case{iPad(), 800, 1066, 80, "textures_ios"}, Case{androidPhone(), 640, 1066.67, 0, "textures_android"},
          Case{kindleFire(), 640, 1070.93, 0, "textures_android"},
          Case{wideAndroid, 800, 1066, 80, "textures_android"}}) {
        SCOPED_TRACE(row.device.screenWidth);
        device = row.device;
        settings[Config::STORE_OWNER] = device.androidModel.empty() ? "googleplay" : "amazon";
        start(SavedShelter::small());
        EXPECT_NEAR(context().bounds().width, row.width, 0.01);
        EXPECT_NEAR(context().bounds().height, row.height, 0.01);
        EXPECT_EQ(level().x(), row.offset);
        EXPECT_EQ(context().texturesPath(), row.textures);
        // Android devices have to run below 60 frames a second, and the others at 60 or more.
        EXPECT_EQ(context().stage().frameRate() < 60, context().isAndroidDevice());
        EXPECT_FALSE(platform().testHost().keptAwake);

        tap(game().gui->menuBtn());
        window(SkelWindows::MENU_WINDOW);
    }
}

// A narrow screen is drawn 640 wide, and a very wide device at 800 over its full width; sizes are cut to whole pixels.
TEST_F(GameTest, AResizeGivesTheVirtualStageItsWholePixels) {
    struct Case {
        int screenWidth, width, height, stageWidth, stageHeight;
    };
    // In the row of 1000 x 1500 on 1080, the width is 800 x 1000 / 1080 = 740.7, cut to 740, and
    // the height 740.7 x 1.5 = 1111.1, cut to 1111. Working from the width already cut would give
    // 1110.
    for (const Case& row :
         {Case{480, 480, 800, 640, 1066}, Case{480, 606, 909, 640, 960}, Case{1080, 1080, 1920, 800, 1422},
          Case{1080, 1000, 1500, 740, 1111}, Case{1089, 1089, 1452, 800, 1066}}) {
        SCOPED_TRACE(concat(row.width, " x ", row.height, " on ", row.screenWidth));
        device = androidPhone();
        device.screenWidth = row.screenWidth;
        settings[Config::STORE_OWNER] = "amazon";
        start(SavedShelter::small());
        context().engine().dispatch<ResizeEvent>(Event::RESIZE, row.width, row.height);
        const auto& projection = context().engine().renderer().getWorldMatrix();
        // The projection maps the stage onto a range from -1 to 1, so its scale is 2 over the
        // size; the height's is negative because y grows downwards on the stage.
        EXPECT_EQ(projection[0], 2 / float(row.stageWidth));
        EXPECT_EQ(projection[5], -2 / float(row.stageHeight));
    }
}

TEST_F(GameTest, StatisticsWaitForTheServerAcrossARestart) {
    start(SavedShelter::small());
    // There is no server yet, so the entry has to outlive quit() and be sent by the next run.
    context().statistics().sendActionStatistics("while_offline");
    quit();

    TestServer host;
    server = &host;
    start();
    // Packages arrive as Base64 and are decoded before the search; others may come before the one
    // that is wanted.
    waitUntil([&] {
        return std::ranges::any_of(host.statistics().packages(), [](const std::string& package) {
            return Base64::decode(package).find("while_offline") != std::string::npos;
        });
    });
    // The server is local to this test and would be gone before the fixture ends the game, so the
    // game is ended first.
    kill();
}

TEST_F(GameTest, ThePublisherIsToldOfCurrencyChangesInItsOwnWords) {
    start(SavedShelter::small());
    ZentraIntegrationManager& publisher = context().zentraIntegrationManager();
    const auto line = [&](CurrencyType currency, int amount, const char* source) {
        game().currencies->change(currency, amount, source);
        return publisher.xPromo().lastReport();
    };
    // The third value is the balance after the change: 12480 - 80 = 12400, and then 12400 + 50 =
    // 12450.
    EXPECT_EQ(line(CurrencyType::GOLD, -80, "buy_floor"),
              "ce_resource_change('gold', -80, 12400, 'spent_buy_floor')\n");
    EXPECT_EQ(line(CurrencyType::GOLD, 50, "daily_reward"),
              "ce_resource_change('gold', 50, 12450, 'gifted_daily_reward_daily_reward')\n");
    // The summary adds up both changes: the balance of 12450, the 80 spent, and the gift of 50 in
    // the last place.
    publisher.sendSummaryStats();
    EXPECT_EQ(publisher.xPromo().lastReport(), "resource_change('gold', 12450, 80, 0, 0, 50)\n");

    publisher.report("ce_spent_dollars", "4.99");
    EXPECT_EQ(publisher.xPromo().lastReport(), "ce_spent_dollars(4.99)\n");
    // The text's number is looked up and joined to the argument before it, so the two arrive as
    // one value. Words are put in quotes, while the amount above stays bare.
    publisher.report("buy_attempt", "Premium_", text::OfferTitle, "false");
    EXPECT_EQ(publisher.xPromo().lastReport(), "buy_attempt('Premium_Specialoffer', 'false')\n");
}

}  // namespace

// Half a second after the launch the game is still loading, so the shot shows the splash screen.
GALLERY_SCENE(loading) {
    player.launch();
    player.wait(SECOND / 2);
    player.shot("splash");
}
