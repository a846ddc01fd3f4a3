#pragma once

#include "play/Player.h"
#include "popups/floors/ChooseFloorWindow.h"
#include "shelter/floors/Floor.h"

namespace test {

inline void tapDigSlot(Player& player) {
    player.scrollToFloor(vantor::count(*player.level().floors()) + 1);
    player.tap(player.level().getConstructionFloorBack());
}

inline skv::ChooseFloorWindow& openFloorChoice(Player& player) {
    tapDigSlot(player);
    return player.window<skv::ChooseFloorWindow>();
}

// Waits for the gates of a built floor to close, and opens them.
inline void openBuiltFloor(Player& player, skv::Floor& floor) {
    player.waitUntil([&] { return floor.getOpenButton() && player.reach(*floor.getOpenButton()); }, "the open button");
    player.tap(floor.getOpenButton());
    player.waitUntil([&] { return !floor.getRightGate(); }, "the gates to open");
}

}  // namespace test
