#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "vantor/Numbers.h"

namespace skv::Calendar {

inline constexpr platform::Millis DAY = 24 * 60 * 60 * 1000;

// A moment as the local wall clock shows it, counted like an epoch time.
inline platform::Millis localMillis(const platform::Clock& clock, platform::Millis moment) {
    return moment + clock.utcOffsetMillis(moment);
}

// The same number for all moments of one local calendar day.
inline std::int64_t localDay(const platform::Clock& clock, platform::Millis moment) {
    return vantor::roundDown<std::int64_t>(static_cast<double>(localMillis(clock, moment)) / DAY);
}

}  // namespace skv::Calendar
