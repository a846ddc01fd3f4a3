#pragma once

#include <cstdint>

namespace platform {

using Millis = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;

    // Wall-clock time since the epoch. It can jump either way.
    virtual Millis epochMillis() const = 0;
    // The same in seconds, rounded.
    std::int64_t epochSeconds() const { return (epochMillis() + 500) / 1000; }
    // Time since the program started. It never runs backwards.
    virtual Millis monotonicMillis() const = 0;
    // How far local time is ahead of UTC at the given moment.
    virtual Millis utcOffsetMillis(Millis epochMillis) const = 0;
};

}  // namespace platform
