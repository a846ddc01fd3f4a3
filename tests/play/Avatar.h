/*
 * Opens the avatar window by tapping the player's figure and turns its carousels by their arrows,
 * whose screen positions are fixed here.
 */
#pragma once

#include "play/Player.h"
#include "popups/avatar/AvatarWindow.h"
#include "residents/Keepling.h"

namespace test::avatar {

inline constexpr vantor::Point PREVIOUS_SCENERY{90, 200};
inline constexpr vantor::Point NEXT_SCENERY{550, 200};
inline constexpr vantor::Point PREVIOUS_FLAG{125, 780};
inline constexpr vantor::Point NEXT_FLAG{515, 780};

// By a tap on the player's figure.
inline skv::AvatarWindow& open(Player& player) {
    // The street must rest at a known height, or the tap could miss the figure.
    player.level().setVelocity(0);
    player.level().setY(-667);
    player.wait(100);
    player.tap(player.level().getPlayerKeepling());
    return player.window<skv::AvatarWindow>();
}

inline void turn(Player& player, vantor::Point arrow) {
    player.tapAt(arrow);
    // Lets the turn finish before the next tap.
    player.wait(1000);
}

}  // namespace test::avatar
