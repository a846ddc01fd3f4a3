#pragma once

#include <chrono>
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

// The same local time of day on the calendar day before: across a change of the clocks that is not 24 hours back.
inline platform::Millis dayBefore(const platform::Clock& clock, platform::Millis moment) {
    const platform::Millis wanted = localMillis(clock, moment) - DAY;
    const platform::Millis guess = wanted - clock.utcOffsetMillis(moment);
    return wanted - clock.utcOffsetMillis(guess);
}

// 1 to 31.
inline int dayOfMonth(const platform::Clock& clock, platform::Millis moment) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{localDay(clock, moment)}}};
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

}  // namespace skv::Calendar
