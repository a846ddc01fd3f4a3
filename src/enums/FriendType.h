#pragma once

#include <array>
#include <string_view>

namespace skv {

// The gift that a visiting friend brings, saved as the type of its Bonus. A courier's gift is SkelEvents::GOLD.
struct FriendType {
    static constexpr std::string_view RICHMAN = "RICHMAN";
    static constexpr std::string_view CONSUMENT = "CONSUMENT";
    static constexpr std::string_view INVENTOR = "INVENTOR";
    static constexpr std::string_view MINER = "MINER";
    static constexpr std::string_view MECHANIC = "MECHANIC";
    static constexpr std::string_view MECHANIC2 = "MECHANIC2";

    // In the order of the gifts' texts and icons.
    static constexpr std::array ALL = {RICHMAN, CONSUMENT, INVENTOR, MINER, MECHANIC, MECHANIC2};
};

}  // namespace skv
