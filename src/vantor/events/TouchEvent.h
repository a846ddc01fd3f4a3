#pragma once

#include <utility>
#include <vector>

#include "vantor/events/Event.h"
#include "vantor/events/Touch.h"

namespace vantor {

// Sent by the object under a pointer, and bubbling up from it.
class TouchEvent : public Event {
public:
    static constexpr EventType TOUCH = "touch";

    TouchEvent(EventType type, std::vector<Touch> touches, bool bubbles = true)
        : Event(type, bubbles), _touches(std::move(touches)) {}

    // The object's own touch, or else the first one, so that a container gets the touch of the child that was hit.
    // Null when the event carries none.
    const Touch* getTouch(const EventDispatcher* object) const;
    std::vector<Touch> cloneTouches() const { return _touches; }

private:
    std::vector<Touch> _touches;
};

}  // namespace vantor
