#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/Text.h"

namespace skv {

// The whole number that a version text begins with, space aside.
inline std::optional<int> leadingNumber(std::string_view text) {
    text = platform::trim(text);
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

}  // namespace skv
