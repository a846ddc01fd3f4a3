#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skv {

// Specialised for an enum that is stored or sent as text: TEXTS holds one text per enumerator, in their order.
template <class Enum>
struct EnumTexts;

template <class Enum>
std::string toString(Enum value) {
    return EnumTexts<Enum>::TEXTS.at(static_cast<std::size_t>(value));
}

template <class Enum>
std::optional<Enum> fromString(std::string_view text) {
    for (std::size_t index = 0; index < EnumTexts<Enum>::TEXTS.size(); ++index) {
        if (text == EnumTexts<Enum>::TEXTS[index]) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace skv
