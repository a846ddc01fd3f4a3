#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// The elevator has stopped.
class ElevatorEvent final : public Event {
public:
    ElevatorEvent(EventType type, int floor) : Event(type, BUBBLES), _floor(floor) {}

    // 0 is the street, 1 the first floor below it.
    int floor() const { return _floor; }

private:
    int _floor;
};

}  // namespace skv
