/*
 * Sends repeated ticks by keeping one call pending in the loop. _pendingTick holds that call's id,
 * and 0 means stopped. The pending call holds a Ref to the timer, so stop() also lets go of it.
 */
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
    setDue(from);
    _pendingTick = _loop.schedule(_due - _loop.now(), strongCall(this, &Timer::tick));
}

void Timer::setDue(std::int64_t from) {
    constexpr double LONGEST_DELAY = 1e15;
    // The clamp turns a negative delay into 0 and keeps a huge one from overflowing the sum.
    _due = from + roundNearest<std::int64_t>(std::clamp(_delay, 0.0, LONGEST_DELAY));
}

void Timer::tick() {
    // Cleared first, so after the last tick the timer counts as stopped and a listener may start
    // it again.
    _pendingTick = 0;
    const bool last = ++_currentCount >= _repeatCount && _repeatCount > 0;
    if (!last) {
        // Counting from the due time keeps a clock of seconds true, though each tick waits for a frame.
        const bool missedOne = static_cast<double>(_loop.now() - _due) >= _delay;
        // With a delay of 1000, a tick due at 5000 that runs at 5016 sets the next for 6000; one
        // that runs at 6100 sets it for 7100.
        setDue(missedOne ? _loop.now() : _due);
        // Scheduled before the listeners run, so a stop() from one of them cancels the coming
        // tick.
        _pendingTick = _loop.scheduleAgain(_due - _loop.now());
    }
    dispatchEvent(tickEvent());
    if (last) dispatch(TIMER_COMPLETE);
}

Event& Timer::tickEvent() {
    if (!_tickEvent || _tickEvent->shared()) {
        _tickEvent = makeRef<Event>(TIMER);
    } else {
        *_tickEvent = Event(TIMER);
    }
    return *_tickEvent;
}

}  // namespace vantor
