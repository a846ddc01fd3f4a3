#pragma once

#include <cstdint>

#include "vantor/events/EventDispatcher.h"

namespace platform {
class Loop;
}

namespace vantor {

// Sends TIMER every `delay` milliseconds, and TIMER_COMPLETE after the last of `repeatCount` ticks (0: no last one).
// A running timer keeps itself alive. Ticks that were missed are not made up for.
class Timer : public EventDispatcher {
public:
    static constexpr EventType TIMER = "timer";
    static constexpr EventType TIMER_COMPLETE = "timerComplete";

    Timer(platform::Loop& loop, double delay, int repeatCount = 0);

    void start();
    void stop();
    // Stops, and counts from 0 again.
    void reset();
    void destroy() override;

    bool running() const { return _pendingTick != 0; }
    int currentCount() const { return _currentCount; }
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int repeatCount) { _repeatCount = repeatCount; }
    double delay() const { return _delay; }
    // A running timer starts its wait afresh.
    void setDelay(double delay);

private:
    void scheduleTick(std::int64_t from);
    void setDue(std::int64_t from);
    void tick();
    // The same event for every tick, unless a listener has kept the last one.
    Event& tickEvent();

    platform::Loop& _loop;
    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    std::int64_t _due = 0;
    std::uint64_t _pendingTick = 0;
    Ref<Event> _tickEvent;
};

}  // namespace vantor
