#include "vantor/Timer.h"

#include <algorithm>

#include "platform/Loop.h"
#include "vantor/Numbers.h"

namespace vantor {

Timer::Timer(platform::Loop& loop, double delay, int repeatCount)
    : _loop(loop), _delay(delay), _repeatCount(repeatCount) {}

void Timer::start() {
    if (!running()) scheduleTick(_loop.now());
}

void Timer::stop() {
    if (running()) _loop.cancel(std::exchange(_pendingTick, 0));
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::destroy() {
    stop();
    EventDispatcher::destroy();
}

void Timer::setDelay(double delay) {
    _delay = delay;
    if (!running()) return;
    stop();
    start();
}

void Timer::scheduleTick(std::int64_t from) {
    constexpr double LONGEST_DELAY = 1e15;
    _due = from + roundNearest<std::int64_t>(std::clamp(_delay, 0.0, LONGEST_DELAY));
    _pendingTick = _loop.schedule(_due - _loop.now(), strongCall(this, &Timer::tick));
}

void Timer::tick() {
    _pendingTick = 0;
    const bool last = ++_currentCount >= _repeatCount && _repeatCount > 0;
    if (!last) {
        // Counting from the due time keeps a clock of seconds true, though each tick waits for a frame.
        const bool missedOne = static_cast<double>(_loop.now() - _due) >= _delay;
        scheduleTick(missedOne ? _loop.now() : _due);
    }
    dispatch(TIMER);
    if (last) dispatch(TIMER_COMPLETE);
}

}  // namespace vantor
