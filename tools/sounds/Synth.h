#pragma once

#include "sounds/Recipe.h"

namespace tools {

// Whether the line's word is a wave, as opposed to an instrument.
bool isWave(const RecipeLine& layer);

// Adds a synthesised layer to the mix. In a loop (`loopSeconds` above 0), a layer with no length of its own never ends.
void addWave(Samples& mix, const RecipeLine& layer, double loopSeconds);

}  // namespace tools
