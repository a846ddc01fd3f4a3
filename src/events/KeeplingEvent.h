/*
 * Carries a resident through the display tree together with an optional place and two plain
 * numbers, whose meaning depends on the event type.
 */
#pragma once

#include <optional>

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/Geometry.h"
#include "vantor/events/Event.h"

namespace skv {

class Keepling;

// Something happened to a resident. It always bubbles.
class KeeplingEvent final : public Event {
public:
    KeeplingEvent(EventType type, const Ref<Keepling>& keepling, std::optional<Point> position = {}, int parameter = 0)
        : Event(type, BUBBLES), _keepling(keepling), _position(position), _parameter(parameter) {}

    const Ref<Keepling>& keepling() const { return _keepling; }
    // Empty when the sender gave no place, so test it before reading the point.
    std::optional<Point> position() const { return _position; }
    int parameter() const { return _parameter; }
    int timer() const { return _timer; }
    // The one field that can change after construction; it reads 0 until set.
    void setTimer(int timer) { _timer = timer; }

private:
    Ref<Keepling> _keepling;
    std::optional<Point> _position;
    int _parameter;
    int _timer = 0;
};

}  // namespace skv
