#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// Where the shaft in the middle of the tunnel view stands.
class MoveEvent final : public Event {
public:
    MoveEvent(EventType type, double x) : Event(type), _x(x) {}

    double x() const { return _x; }

private:
    double _x;
};

}  // namespace skv
