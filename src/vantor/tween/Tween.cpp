/*
 * Steps a set of numbers along an easing curve by elapsed time. Properties and the completion must
 * be set after reset, which discards both.
 */
#include "vantor/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

// Keeps the division by the total time valid: a tween of 0 seconds ends at its first step of at
// least this length.
constexpr double SHORTEST_TIME = 0.0001;

}

Tween::Tween(RefCounted* target, double seconds, Transitions transition) {
    reset(target, seconds, transition);
}

void Tween::reset(RefCounted* target, double seconds, Transitions transition) {
    _target = target;
    _easing = getTransition(transition);
    _currentTime = 0;
    _totalTime = std::max(SHORTEST_TIME, seconds);
    _onComplete = nullptr;
    _properties.clear();
}

void Tween::animate(std::function<double()> read, std::function<void(double)> write, double end) {
    if (_target) _properties.push_back({std::move(read), std::move(write), std::nullopt, end});
}

void Tween::advanceTime(double seconds) {
    if (seconds == 0 || _currentTime >= _totalTime) return;
    _currentTime += seconds;

    const double progress = _easing(std::min(_currentTime, _totalTime) / _totalTime);
    for (Property& property : _properties) {
        if (!property.start) property.start = property.read();
        // Interpolated so that a whole way lands exactly on the end value.
        property.write(std::lerp(*property.start, property.end, progress));
    }

    if (_currentTime < _totalTime) return;
    dispatch(Event::TWEEN_END);
    // Taken out of the member before it runs, so a completion that resets this tween and sets a
    // new completion does not lose it.
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}

}  // namespace vantor
