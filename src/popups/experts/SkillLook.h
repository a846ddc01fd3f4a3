#pragma once

#include <algorithm>
#include <string_view>

#include "enums/FloorType.h"
#include "lang/Texts.h"

namespace skv {

// How the experts' windows show one skill.
struct SkillLook {
    FloorType type;
    // The colour words in the names of the tab art and of the badge.
    std::string_view tabColour;
    std::string_view badgeColour;
    std::string_view icon;
    int nameId;
};

inline constexpr std::array SKILL_LOOKS = {
    SkillLook{FloorType::FOOD, "orange", "orange", "icon_food", text::SkillFood},
    SkillLook{FloorType::SECURITY, "green", "green", "icon_military", text::SkillSecurity},
    SkillLook{FloorType::CULTURE, "pink", "red", "icon_culture", text::SkillCulture},
    SkillLook{FloorType::SCIENCE, "blue", "blue", "icon_science", text::SkillScience},
    SkillLook{FloorType::WORKSHOP, "purple", "purple", "icon_x_factor", text::SkillWorkshop},
};

// Anything but a kind of production looks like food.
inline const SkillLook& skillLookOf(FloorType type) {
    const auto look = std::ranges::find(SKILL_LOOKS, type, &SkillLook::type);
    return look != SKILL_LOOKS.end() ? *look : SKILL_LOOKS.front();
}

}  // namespace skv
