#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// The seconds left until an expert can train again.
class SetClockEvent final : public Event {
public:
    SetClockEvent(EventType type, double time) : Event(type), time(time) {}

    double time;
};

}  // namespace skv
