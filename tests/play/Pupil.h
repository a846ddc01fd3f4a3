#pragma once

#include "play/Player.h"
#include "tutorial/TutorialEvents.h"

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

// Where a step's arrow is sent: from the corner of what it shows on the screen, the way it is given to the arrow.
struct ArrowPlace {
    int step;
    vantor::Point point;
    skv::ArrowSide side;
};

// Follows the running tutorial calmly to its end, and expects its arrows at these places, in turn. The arrow's tip
// may come forward from there along its line, where the thing is drawn too small to reach.
void expectArrowsAt(Player& player, const std::vector<ArrowPlace>& places);

}  // namespace test
