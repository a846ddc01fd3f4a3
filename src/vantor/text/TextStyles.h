#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Glyphs.h"

namespace vantor {

using TextStyles = std::map<std::string, platform::TextStyle, std::less<>>;

// Reads the text-style file, a JSON object of entries such as
//     "button": {"size": 24, "color": "#ffffff", "outline": {"color": "#2b1a12", "width": 2.2},
//                "shadow": {"color": "#2b1a12", "x": 0, "y": 1}}
// A fault is logged, and the styles read before it are kept.
TextStyles parseTextStyles(std::string_view json);

}  // namespace vantor
