#pragma once

#include "enums/EnumTexts.h"

namespace skv {

// How a newcomer reaches the street.
enum class ArrivalType { FOOT, CAR };

template <>
struct EnumTexts<ArrivalType> {
    static constexpr std::array TEXTS = {"foot", "car"};
};

}  // namespace skv
