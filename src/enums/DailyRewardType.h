#pragma once

#include "enums/EnumTexts.h"

namespace skv {

// What a day of the daily rewards gives. The content spells "diamond" in the singular here.
enum class DailyRewardType { GOLD, SUPPLIES, DIAMOND, KEEPLING };

template <>
struct EnumTexts<DailyRewardType> {
    static constexpr std::array TEXTS = {"gold", "supplies", "diamond", "keepling"};
};

}  // namespace skv
