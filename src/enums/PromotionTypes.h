#pragma once

#include <array>

namespace skv {

// The kinds of timed offer. The numbers are saved, and are the ids of the table Promotions.
enum class PromotionTypes {
    PREMIUM_CURRENCY = 1,
    PREMIUM_FLOOR = 2,
    FLOOR_AND_CURRENCY = 3,
    FLOOR_AND_FIVE_KEEPLINGS = 4,
    FILL_RESIDENTIAL_FLOOR = 5,
    INSTANT_PRODUCTION = 6,
    INSTANT_SELL = 7,
    KEEPLING_FAMILY = 23,
};

// In the order of the cheat menu.
inline constexpr std::array ALL_PROMOTIONS = {PromotionTypes::FILL_RESIDENTIAL_FLOOR,
                                              PromotionTypes::FLOOR_AND_CURRENCY,
                                              PromotionTypes::FLOOR_AND_FIVE_KEEPLINGS,
                                              PromotionTypes::INSTANT_PRODUCTION,
                                              PromotionTypes::INSTANT_SELL,
                                              PromotionTypes::PREMIUM_CURRENCY,
                                              PromotionTypes::PREMIUM_FLOOR,
                                              PromotionTypes::KEEPLING_FAMILY};

}  // namespace skv
