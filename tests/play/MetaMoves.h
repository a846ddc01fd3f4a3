#pragma once

#include "events/WindowEvents.h"
#include "meta/AchievementManager.h"
#include "play/Player.h"

// Set-ups that the tests and the gallery of the meta game share.
namespace test {

// Opens a window as the menu would, and waits for it.
inline skv::Window& askForWindow(Player& player, skv::WindowName name) {
    player.game().dispatch<skv::NewWindowEvent>(name);
    return player.window(name);
}

inline void completeAchievement(Player& player, int id) {
    for (const int counter : {1, 2}) player.context().achievementManager().setAchievementProgress(id, counter, 1e9);
}

// Makes the shelter's a regular player whose reward for this day of the week, counted from 0, has just fallen due.
inline void makeRewardDue(SavedShelter& shelter, int day) {
    shelter->sessionCount = 5;
    shelter->rewardDay = day;
    shelter->dailyRewardTime = (VirtualClock::START - DAY) / SECOND;
}

inline SavedShelter withRewardDue(int day) {
    SavedShelter shelter = SavedShelter::small();
    makeRewardDue(shelter, day);
    return shelter;
}

// Waits for a window that takes no touches until its contents have come to rest.
inline void waitForTouchable(Player& player, skv::WindowName name) {
    const vantor::Ref<skv::Window> window = &player.window(name);
    player.waitUntil([&] { return window->touchable(); });
}

inline void redeem(Player& player, std::string_view code) {
    player.type(code);
    player.tapText(skv::text::GiftCodeRedeem);
}

}  // namespace test
