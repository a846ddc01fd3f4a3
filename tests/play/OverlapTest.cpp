#include "enums/GameMode.h"
#include "play/MetaMoves.h"
#include "play/Pupil.h"
#include "play/Street.h"
#include "play/Tunnel.h"

namespace test {
namespace {

using namespace skv;

// One thing is begun while the end of another is still to come.
using Overlap = PlayTest;

TEST_F(Overlap, APassengerWhoStepsOutLateDoesNotEndTheWalkIntoTheTunnel) {
    SavedShelter shelter = tunnel::shelter();
    shelter->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START + DAY;
    street::addArrival(shelter, 1);
    start(shelter);
    street::tapQueue(*this);
    street::waitUntilBoarded(*this);
    pressBack();
    floor(tunnel::FLOOR).click();
    ASSERT_TRUE(street::elevator(*this).keepling());
    ASSERT_EQ(context().gameMode, GameMode::TUNNEL_MODE);

    street::waitUntilOut(*this);
    EXPECT_EQ(context().gameMode, GameMode::TUNNEL_MODE);
}

TEST_F(Overlap, TheDailyRewardsLastWindowWaitsForATutorialThatBeganMeanwhile) {
    SavedShelter shelter = withRewardDue(0);
    shelter->tutorialState->hireSpecialistPromotionCompleted = false;
    start(shelter);
    waitForTouchable(*this, SkelWindows::DAILY_REWARD_STANDARD_WINDOW);
    tapText(text::DailyRewardClaim);
    // A lesson does not begin over the window as it slides out; the reward is still in the air once it has gone.
    waitForNoWindow();
    floor(1).click();
    ASSERT_TRUE(context().tutorial);
    wait(4 * SECOND);
    EXPECT_FALSE(windows().isWindowUpByType(SkelWindows::DAILY_REWARD_INFO_WINDOW));

    followTutorial(*this, Temper::CALM);
    window(SkelWindows::DAILY_REWARD_INFO_WINDOW);
}

}  // namespace
}  // namespace test
