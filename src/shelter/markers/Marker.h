#pragma once

#include "hud/MarkerPlate.h"

namespace skv {

// One sign at the right end of a floor, telling that something waits there.
class Marker : public MarkerPlate {
public:
    static constexpr int LOW = 1;
    static constexpr int NORMAL = 2;
    static constexpr int HIGH = 3;
    // No higher than HIGH, so that an expert's star still shows beside goods.
    static constexpr int VERY_HIGH = 3;
    static constexpr int VERY_VERY_HIGH = 4;

    explicit Marker(IContext& context, std::string_view iconName = {}, int priority = NORMAL)
        : MarkerPlate(context), priority(priority) {
        if (!iconName.empty()) loadIcon(iconName);
    }

    int priority;
};

}  // namespace skv
