/*
 * Checks how the view of the shelter moves under drags, flings, glides and open windows, and how
 * the background sound follows it. The tests share a shelter of twelve floors, deep enough to
 * scroll, and place the view with lookAt() before they act. The level's y falls as the view goes
 * deeper, so an upward drag lowers it. Results are read after a fixed wait, once the motion has
 * died down.
 */
#include "enums/SkelSounds.h"
#include "play/Player.h"
#include "shelter/floors/Floor.h"
#include "support/RecordingAudio.h"
#include "ui/windows/WarningPopup.h"

namespace {

using namespace skv;
using namespace test;

class SceneTest : public PlayTest {
protected:
    void startDeep() {
        SavedShelter shelter = SavedShelter::small();
        for (int i = 0; i < 10; ++i) shelter.addFloor(FloorType::SHELTER);
        start(shelter);
    }

    void lookAt(double y) {
        // Speed left from an earlier fling would carry the view off the place set next.
        level().setVelocity(0);
        level().setY(y);
        wait(50);
    }

    double comeToRest() {
        wait(2500);
        return level().y();
    }
};

TEST_F(SceneTest, FollowsTheFingerAndFlingsUnlessItHasSlowed) {
    startDeep();
    lookAt(-1200);
    drag({320, 700}, {320, 500}, 10);
    // The finger moves the view by 200 and the fling adds about 460, which ends near -1860. The
    // slower drag below adds nothing and stops exactly 40 further on.
    EXPECT_NEAR(comeToRest(), -1200 - 200 - 460, 3);

    lookAt(-1200);
    drag({320, 700}, {320, 660}, 20);
    EXPECT_EQ(comeToRest(), -1240);

    lookAt(-800);
    // The points are level positions 1100 and 1060 turned into screen positions by adding the
    // view's y of -800. Counting the touch twice would end at -880.
    drag({500, 1100 - 800}, {500, 1060 - 800}, 20);
    EXPECT_EQ(comeToRest(), -840) << "a touch on the street counts once";
    EXPECT_FALSE(windows().windowIsUp());
}

TEST_F(SceneTest, ResistsAtBothEndsAndSpringsBack) {
    startDeep();
    lookAt(-560);
    // Without resistance, 800 of finger travel would take the view from -560 to 240.
    drag({320, 100}, {320, 900}, 20);
    EXPECT_GT(level().y(), -400);
    EXPECT_LT(level().y(), -200);
    EXPECT_LT(comeToRest(), -IContext::ELASTIC_POINT);

    // With these numbers lowest is -3266: the drag starts from -3116, may not pass -3266, and has
    // to spring back above -3166.
    const double lowest = 960 - (1150 + 13 * 192 + 580);
    lookAt(lowest + 150);
    drag({320, 800}, {320, 100}, 20);
    EXPECT_GE(level().y(), lowest);
    EXPECT_LT(level().y(), lowest + 100);
    EXPECT_GT(comeToRest(), lowest + 100);
}

TEST_F(SceneTest, ADragThatAWindowCutsShortStillLetsTheViewSpringBack) {
    startDeep();
    lookAt(-560);
    press({320, 100});
    for (int y = 140; y <= 500; y += 40) {
        // A frame after each move lets the level follow the finger step by step, while the press
        // is still held.
        platform().testStage().moveTo({320, double(y)});
        platform().frame();
    }
    ASSERT_GT(level().y(), -IContext::ELASTIC_POINT) << "the finger holds the view in the top zone";
    windows().open<WarningPopup>();
    release({320, 500});
    windows().removeAll();
    EXPECT_LT(comeToRest(), -IContext::ELASTIC_POINT);
}

TEST_F(SceneTest, AFloorsWindowHoldsTheViewAndGivesItBack) {
    startDeep();
    lookAt(-900);
    tapFloor(2);
    window(SkelWindows::PRODUCTION_WINDOW);
    const double held = level().y();
    EXPECT_NE(held, -900);
    drag({10, 100}, {10, 250});
    EXPECT_EQ(level().y(), held);

    // The click goes straight to the floor, so one window replaces the other without a return in
    // between. Closing the second must still lead back to -900, where the view stood before the
    // first.
    floor(1).click();
    window(SkelWindows::RESIDENTIAL_FLOOR_WINDOW);
    EXPECT_FALSE(windows().isWindowUpByType(SkelWindows::PRODUCTION_WINDOW));
    pressBack();
    waitForNoWindow();
    EXPECT_EQ(level().y(), -900);
}

// A glide to a floor ends there, though a fling was under way or the floor's window was opened on the way; the window
// holds the view where it wants it for as long as it is open.
TEST_F(SceneTest, AGlideEndsAtItsFloorThoughAFlingOrAWindowCameOnTheWay) {
    startDeep();
    Floor& work = floor(2);
    const double atFloor = context().bounds().height / 2 - work.y();
    lookAt(-2600);
    // This speed carries the view deeper, away from floor 2, so the glide has to overrule it.
    level().setVelocity(-40);
    level().gotoFloor(work);
    EXPECT_EQ(comeToRest(), atFloor);

    lookAt(-1500);
    level().gotoFloor(work);
    wait(300);
    ASSERT_GT(level().y(), -1500);
    ASSERT_LT(level().y(), atFloor - 100) << "on the way";
    // The floor is moving on the screen, so its position is worked out from the view's y at this
    // moment.
    tapAt({context().offset() + 420, level().y() + work.y() + 70});
    window(SkelWindows::PRODUCTION_WINDOW);
    const double held = level().y();
    wait(SECOND);
    EXPECT_EQ(level().y(), held);
    pressBack();
    waitForNoWindow();
    EXPECT_EQ(level().y(), atFloor);
}

TEST_F(SceneTest, TheSoundFollowsTheDepthAndGivesWayToAJingle) {
    startDeep();
    const RecordingAudio& audio = platform().recordingAudio();
    lookAt(-766);
    EXPECT_NEAR(audio.volumeOf(SkelSounds::BACKGROUND_HOUSE).value(), 0.5, 0.01);
    lookAt(-1500);
    EXPECT_EQ(audio.volumeOf(SkelSounds::BACKGROUND_BUNKER), 1);
    // No volume at all means that the sound is not playing, which differs from playing at 0.
    EXPECT_FALSE(audio.volumeOf(SkelSounds::BACKGROUND_HOUSE));

    level().tick(2 * MINUTE);
    wait(100);
    EXPECT_FALSE(audio.volumeOf(SkelSounds::BACKGROUND_BUNKER));
    // Which of the three jingles plays is left open, so hearing one of them is enough.
    EXPECT_TRUE(audio.heard(SkelSounds::SOUND1) || audio.heard(SkelSounds::SOUND2) || audio.heard(SkelSounds::SOUND3));
    skip(MINUTE);
    EXPECT_TRUE(audio.volumeOf(SkelSounds::BACKGROUND_BUNKER));
}

}  // namespace
