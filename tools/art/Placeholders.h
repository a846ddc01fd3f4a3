#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tools {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each {placeholder} of a text: a value, arithmetic, a changed colour or a choice (see docs/content.md).
std::string fillPlaceholders(std::string_view text, const Variables& variables);

// At most three decimals, and no trailing zeros.
std::string formatNumber(double value);

}  // namespace tools
