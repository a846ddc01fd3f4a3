#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// A popup was swiped away.
class CancelEvent final : public Event {
public:
    enum class Direction { UP, LEFT, RIGHT };

    CancelEvent(EventType type, Direction direction) : Event(type), direction(direction) {}

    Direction direction;
};

}  // namespace skv
