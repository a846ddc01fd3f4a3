#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// The shortest text that reads back as the same number: "3", "0.25", "NaN".
std::string numberText(double value);

template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return numberText(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        return std::string(value);
    }
}

// Texts and numbers joined into one text.
template <class... Values>
std::string concat(const Values&... values) {
    std::string text;
    ((text += toText(values)), ...);
    return text;
}

// The pieces between the separators, empty ones too.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

// The finite number that the whole text spells, space around it aside.
std::optional<double> parseNumber(std::string_view text);

// Malformed input turns into U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace platform
