#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class Keepling;

// A friend's resident was chosen to move in.
class MoveInKeeplingEvent final : public Event {
public:
    MoveInKeeplingEvent(EventType type, const Ref<Keepling>& keepling, bool bubbles = false)
        : Event(type, bubbles), keepling(keepling) {}

    Ref<Keepling> keepling;
};

}  // namespace skv
