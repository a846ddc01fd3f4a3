#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// How many friend requests wait for an answer.
class NewRequestsEvent final : public Event {
public:
    NewRequestsEvent(EventType type, int count) : Event(type), count(count) {}

    int count;
};

}  // namespace skv
