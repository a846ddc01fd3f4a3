#pragma once

#include "enums/EnumTexts.h"

namespace skv {

// Gold, diamonds and supplies.
enum class CurrencyType { GOLD, PREMIUM, SOCIAL };

template <>
struct EnumTexts<CurrencyType> {
    static constexpr std::array TEXTS = {"gold", "diamonds", "supplies"};
};

}  // namespace skv
