/*
 * Plays the achievements, the daily rewards, the gift code with its treasure, and the prompts,
 * each as a scene that starts its own player. Within a scene the steps build on each other: a tap
 * acts on what the step before left on the screen, and the window it should bring up is asked for
 * before the picture is taken.
 */
#include "play/MetaMoves.h"
#include "play/gallery/Gallery.h"
#include "popups/meta/AchievementSlot.h"
#include "popups/meta/MarketingPopup.h"
#include "popups/meta/TreasureWindow.h"
#include "support/TestServer.h"

using namespace skv;
using namespace test;

GALLERY_SCENE(achievements) {
    player.start(SavedShelter::small());
    player.context().achievementManager().find(SkelAchievements::ACHI34)->setBonusAsFB_Shared();
    player.context().achievementManager().find(SkelAchievements::ACHI34)->setBonusAsCollected();
    completeAchievement(player, SkelAchievements::ACHI55);
    player.wait(SECOND);
    player.shot("achievement-banner");
    player.tapText(text::TapToSee);
    // Kept because the slots are looked up in this same list after the reward has been opened and
    // left again.
    const Ref<Window> list = &player.window(SkelWindows::ACHIEVEMENTS_WINDOW);
    player.shot("achievements");
    player.tapText(text::Collect);
    player.window(SkelWindows::ACHIEVEMENT_REWARD_WINDOW);
    player.shot("achievement-reward");
    player.pressBack();
    player.window(SkelWindows::ACHIEVEMENTS_WINDOW);
    // Counts from zero, so this is the fourteenth slot found.
    player.tap(findAll<AchievementSlot>(*list).at(13));
    player.wait(100);
    player.shot("achievements-locked");
}

GALLERY_SCENE(dailyReward) {
    for (const int day : {0, 3}) {
        player.start(withRewardDue(day));
        waitForTouchable(player, SkelWindows::DAILY_REWARD_STANDARD_WINDOW);
        // Days count from zero and pictures from one: 0 gives daily-reward-1 and 3 gives
        // daily-reward-4.
        player.shot(concat("daily-reward-", day + 1));
    }
    // Claims in the game that the last round left running, the one with day 3 due.
    player.tapText(text::DailyRewardClaim);
    player.window(SkelWindows::DAILY_REWARD_INFO_WINDOW);
    player.shot("daily-reward-days-left");
    player.start(withRewardDue(6));
    player.window(SkelWindows::DAILY_REWARD_KEEPLING_WINDOW);
    player.shot("daily-reward-7");
}

GALLERY_SCENE(giftCodeAndTreasure) {
    TestServer server;
    player.server = &server;
    player.start(SavedShelter::small());
    player.scrollToFloor(3);
    player.shot("treasure-buried");
    askForWindow(player, SkelWindows::GITF_CODE_WINDOW);
    player.type("sprinkles");
    player.shot("gift-code");
    player.tapText(text::GiftCodeRedeem);
    player.window(SkelWindows::GIFT_CODE_REWARD_WINDOW);
    player.shot("gift-code-reward");
    player.tapText(text::Skip);
    player.window<TreasureWindow>();
    player.shot("treasure");
    player.tapText(text::Ok);
    player.wait(3 * SECOND);
    // Has to follow the redeemed code above, as this picture shows the window after a code was
    // used.
    askForWindow(player, SkelWindows::GITF_CODE_WINDOW);
    player.shot("gift-code-wait");

    player.windows().open<TreasureWindow>()->init(contentNumber("SELECT Desc FROM Treasures ORDER BY FloorNumber DESC"),
                                                  "treasure_saucer", 40, 30, 400000);
    player.window<TreasureWindow>();
    player.shot("treasure-richest");
    // The player holds a pointer to the server, a local of this scene, so the game ends before the
    // server goes.
    player.kill();
}

GALLERY_SCENE(prompts) {
    player.start(SavedShelter::small());
    for (const auto& [name, picture] : {std::pair{SkelWindows::RATE_POPUP, "prompt-rate"},
                                        {SkelWindows::TURNON_NOTIFICATIONS_POPUP, "prompt-notifications"},
                                        {SkelWindows::MARKETING_POPUP, "prompt-publisher"}}) {
        askForWindow(player, name);
        player.shot(picture);
    }
    player.windows().open<MarketingPopup>()->init(MarketingType::OV);
    player.window<MarketingPopup>();
    player.shot("prompt-game-page");
}
