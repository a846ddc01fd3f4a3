/*
 * A clock whose monotonic time counts from its own construction.
 */
#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace platform {

class SystemClock final : public Clock {
public:
    Millis epochMillis() const override;
    Millis monotonicMillis() const override;
    Millis utcOffsetMillis(Millis epochMillis) const override;

private:
    // Steady, so setting the system's time does not move it.
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace platform
