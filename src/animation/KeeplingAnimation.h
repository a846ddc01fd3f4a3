#pragma once

#include <string>
#include <vector>

#include "platform/Text.h"

namespace skv {

// One look of a character.
struct KeeplingAnimation {
    // Such as "female_yellow_008".
    std::string name;
    // Its clips, such as "female_yellow_idle1_008", in the order of the content table.
    std::vector<std::string> animations{};

    bool male() const { return platform::asciiLower(name).starts_with("male"); }
};

}  // namespace skv
