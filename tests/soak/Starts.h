#pragma once

#include "play/Player.h"

namespace test {

// A saved game in mid-play, by the dice: floors of every kind and state, residents, goods, visitors and a purse of any
// size, with each later tutorial, offer and reward either done or due.
SavedShelter randomShelter(platform::Random& dice, int floors);

}  // namespace test
