#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// A floor has gained its first action marker or lost its last.
class MarkerStateChangeEvent final : public Event {
public:
    MarkerStateChangeEvent(EventType type, bool somethingToDo) : Event(type), somethingToDo(somethingToDo) {}

    bool somethingToDo;
    // Filled in by the floor that relays the event.
    int floorId = -1;
};

}  // namespace skv
