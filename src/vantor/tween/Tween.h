#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "vantor/events/EventDispatcher.h"
#include "vantor/tween/Transitions.h"

namespace vantor {

// Moves numbers of one target from where they are at its first step to their end values, then sends TWEEN_END and
// calls its completion. It keeps the target alive. Start one with Vantor::tween.
class Tween : public EventDispatcher {
public:
    Tween(RefCounted* target, double seconds, Transitions transition = Transitions::LINEAR);
    void reset(RefCounted* target, double seconds, Transitions transition = Transitions::LINEAR);

    // Does nothing without a target.
    void animate(std::function<double()> read, std::function<void(double)> write, double end);
    void setOnComplete(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    void advanceTime(double seconds);

    RefCounted* target() const { return _target; }
    double totalTime() const { return _totalTime; }

private:
    struct Property {
        std::function<double()> read;
        std::function<void(double)> write;
        std::optional<double> start;
        double end;
    };

    Ref<RefCounted> _target;
    Easing _easing = nullptr;
    double _currentTime = 0;
    double _totalTime = 0;
    std::function<void()> _onComplete;
    std::vector<Property> _properties;
};

// A tween that only waits. Start one with Vantor::delay.
class DelayedCall : public Tween {
public:
    DelayedCall(std::function<void()> call, double seconds, RefCounted* target = nullptr) : Tween(target, seconds) {
        setOnComplete(std::move(call));
    }
};

}  // namespace vantor
