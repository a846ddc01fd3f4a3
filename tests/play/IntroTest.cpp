#include <filesystem>

#include "enums/SkelSounds.h"
#include "play/gallery/Gallery.h"
#include "presentation/IntroManager.h"
#include "support/RecordingAudio.h"
#include "tutorial/TutorialManager.h"

using namespace skv;
using namespace test;

namespace {

struct Intro : PlayTest {
    const IntroManager& film() const { return *game().introManager; }
    bool teaching() const { return game().tutorialManager->running(); }
};

TEST_F(Intro, OnlyASecondTapWithinTwoSecondsSkipsIt) {
    start();
    tapAt({320, 480});
    EXPECT_TRUE(film().hintsAtSkipping());
    wait(2100);
    EXPECT_FALSE(film().hintsAtSkipping());

    pressBack();
    wait(1500);
    EXPECT_TRUE(film().hintsAtSkipping());
    EXPECT_TRUE(film().playing());
    EXPECT_FALSE(teaching());

    tapAt({320, 480});
    waitUntil([&] { return teaching(); }, "the tutorial", SECOND);
    EXPECT_FALSE(film().playing());
}

TEST_F(Intro, WaitsWhileTheGameIsMinimised) {
    start();
    wait(SECOND);
    EXPECT_TRUE(platform().recordingAudio().heard(SkelSounds::INTRO_MORNING));
    minimise(MINUTE);
    wait(SECOND);
    EXPECT_LT(film().frame(), 90);
}

// A first start reads the film's pictures and the captions' letters from a cold disk for the first time, and a window
// hidden while the game loads runs no frames at all. However long a frame is held back, the film goes on from where it
// was, and plays to its end in its own time.
TEST_F(Intro, PlaysOnAfterAFrameIsHeldBack) {
    launch();
    waitUntil([&] { return film().playing(); }, "the film", MINUTE);
    const platform::Millis started = platform().clock->monotonicMillis();
    for (const int from : {film().frame(), 300}) {
        waitUntil([&] { return film().frame() >= from; }, "the frame");
        platform().frameAfter(MINUTE);
        EXPECT_TRUE(film().playing()) << from;
        EXPECT_LE(film().frame(), from + 5) << from;
        EXPECT_FALSE(teaching()) << from;
    }
    waitUntil([&] { return teaching(); }, "the tutorial", MINUTE);
    // Its 1,107 frames at 30 a second, besides the two minutes that it waited.
    EXPECT_GE(platform().clock->monotonicMillis() - started, 2 * MINUTE + 36 * SECOND);
}

// The splash stands still while the film is read from a cold disk, and the player clicks it, or presses Escape, twice.
// The window hears of both only once the film is on the screen, and before its first picture has been seen. They skip
// nothing, and two taps once the film shows still do.
TEST_F(Intro, TwoTapsMadeWhileItLoadsDoNotSkipIt) {
    const std::pair<std::string_view, std::function<void(TestStage&)>> madeWhileLoading[] = {
        {"clicks",
         [](TestStage& stage) {
             for (int click = 0; click < 2; ++click) {
                 stage.press({100, 100});
                 stage.release({100, 100});
             }
         }},
        {"Escape",
         [](TestStage& stage) {
             for (int press = 0; press < 2; ++press) stage.pressKey(platform::Key::BACK);
         }},
    };
    for (const auto& [what, made] : madeWhileLoading) {
        launch();
        waitUntil([&] { return film().playing(); }, "the film", MINUTE);
        made(platform().testStage());
        platform().frame();
        EXPECT_FALSE(film().hintsAtSkipping()) << what;
        wait(3 * SECOND);
        EXPECT_TRUE(film().playing()) << what;
        EXPECT_LT(film().frame(), 100) << what;
        EXPECT_FALSE(teaching()) << what;

        tapAt({320, 480});
        tapAt({320, 480});
        waitUntil([&] { return teaching(); }, "the tutorial", 3 * SECOND);
    }
}

TEST_F(Intro, AFilmThatCannotBeLoadedLeadsStraightToTheTutorial) {
    namespace fs = std::filesystem;
    const TempFolder assets, storage;
    for (const auto& entry : fs::directory_iterator(assetsFolder())) {
        const fs::path name = entry.path().filename();
        if (name == "content.s3db")
            fs::copy_file(entry.path(), assets.path() / name);  // no database through a link
        else if (name != "assets_mobile")
            fs::create_symlink(entry.path(), assets.path() / name);
    }
    prepare = [&](TestPlatform& device) { *device.files = platform::Files(assets.path(), storage.path()); };

    launch();
    waitUntil([&] { return context().gameStarted && teaching(); }, "the tutorial", 20 * SECOND);
    EXPECT_FALSE(film().playing());
    EXPECT_EQ(film().frame(), 0);
    kill();
}

}  // namespace

GALLERY_SCENE(intro) {
    player.start();
    const IntroManager& film = *player.game().introManager;
    for (const int frame : {40, 130, 200, 260, 350, 430, 470, 560, 625, 660, 700, 790, 900, 990, 1080}) {
        player.waitUntil([&] { return film.frame() >= frame; }, "the frame");
        EXPECT_TRUE(film.captionFits()) << frame;
        player.shot(concat("intro-", frame < 1000 ? "0" : "", frame < 100 ? "0" : "", frame));
    }
}
