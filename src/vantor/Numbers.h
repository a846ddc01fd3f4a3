#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantor {

// From real to whole numbers. NaN gives 0, and a value out of range gives the nearest end of the range.

// Towards zero.
template <class Whole = int>
Whole cut(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Whole>(value);
}

template <class Whole = int>
Whole roundDown(double value) {
    return cut<Whole>(std::floor(value));
}

template <class Whole = int>
Whole roundUp(double value) {
    return cut<Whole>(std::ceil(value));
}

// Halves go upward: -2.5 gives -2.
template <class Whole = int>
Whole roundNearest(double value) {
    return roundDown<Whole>(value + 0.5);
}

}  // namespace vantor
