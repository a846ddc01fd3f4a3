#pragma once

#include <vector>
#include "data/records/Bonus.h"
#include "ui/SkelSprite.h"

namespace skv {

// Lays out the word "Reward" across the top of a framed slot's `area`, and below it one icon with its amount for each
// reward, `step` apart. Returns the x of each icon.
std::vector<double> addRewardIcons(SkelSprite& parent, const std::vector<Ref<Bonus>>& bonuses, Box area, double step,
                                   HAlign amountAlign);

}  // namespace skv
