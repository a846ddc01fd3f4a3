#pragma once

#include "sounds/Recipe.h"

namespace tools {

// Call once, before any thread plays a score.
void prepareScores();

// Plays lines of notes together on the sound font's instruments, a step of each lasting `stepSeconds`.
Samples playScore(const std::vector<RecipeLine>& parts, double stepSeconds);

}  // namespace tools
