#pragma once

#include <array>
#include <optional>

#include "enums/DailyRewardType.h"
#include "enums/Prelude.h"

namespace skv {

class Keepling;

// One day of the cycle.
struct DailyReward {
    static constexpr int DAYS = 7;
    static constexpr int LAST_DAY = DAYS - 1;

    // From 0.
    int day = 0;
    // None for a kind that this version does not know, which pays nothing.
    std::optional<DailyRewardType> type;
    int amount = 0;
    // Only for the kind KEEPLING.
    Ref<Keepling> keepling;
};

using DailyRewards = std::array<DailyReward, DailyReward::DAYS>;

}  // namespace skv
