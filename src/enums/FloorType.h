#pragma once

#include <array>

namespace skv {

// The numbers are those of the content database and of saved floors.
enum class FloorType {
    SHELTER = 473,
    FOOD = 469,
    SECURITY = 468,
    CULTURE = 472,
    SCIENCE = 470,
    WORKSHOP = 471,
    CELEBRITY = 438,
    TUNNEL = 2,
};

// The kinds that make goods, which are also the skills of a resident.
inline constexpr std::array PRODUCTION_FLOOR_TYPES = {FloorType::FOOD, FloorType::SECURITY, FloorType::CULTURE,
                                                      FloorType::SCIENCE, FloorType::WORKSHOP};

}  // namespace skv
