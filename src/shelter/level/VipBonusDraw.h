#pragma once

#include "shelter/level/Shelter.h"

namespace skv {

// Gives a visiting friend one of the gifts that the shelter can use just now, and the floor to bring it to. A gift that
// has been drawn stays. Answers whether the visitor has one. A rich man brings `richmanShare` of the next floor's
// price.
bool tryRandomizeVIPBonus(const Shelter& shelter, Keepling& visitor, double richmanShare);

}  // namespace skv
