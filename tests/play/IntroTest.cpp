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

TEST_F(Intro, AFilmThatCannotBeLoadedLeadsStraightToTheTutorial) {
    namespace fs = std::filesystem;
    const TempFolder assets, storage;
    for (const auto& entry : fs::directory_iterator(assetsFolder())) {
        const fs::path name = entry.path().filename();
        if (name != "assets_mobile") fs::create_symlink(entry.path(), assets.path() / name);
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
