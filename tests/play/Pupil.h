#pragma once

#include "play/Player.h"

namespace test {

enum class Temper {
    CALM,
    // Double-clicks, and presses Escape all the time.
    HASTY,
    // Waits an hour at every step.
    SLOW,
};

// Where the running tutorial wants a tap just now.
std::optional<vantor::Point> promptedSpot(const Player& player);

// Plays the running tutorial to its end, tapping only where the arrow points or a window asks.
// `onPrompt` is told each step's number, from 1, whenever the step is about to be answered.
void followTutorial(Player& player, Temper temper, const std::function<void(int)>& onPrompt = {});

}  // namespace test
