#pragma once

#include <string_view>

namespace skv {

// The kinds of speech bubble.
enum class HudType { PARTNER_AVATAR, TEXT, GOODS, GOLD, BONUS, SPECIALITY, VIP, TIMED_HEAD, TIMED_SKILL_BONUS, STAR };

// Which bubble a resident shows in the street queue, as it is saved: its floor's number, or a head.
struct HudState {
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view HEAD = "head";
};

}  // namespace skv
