/*
 * Hands listeners the floor concerned under an event type that the sender picks, and does not
 * bubble unless the sender asks.
 */
#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class Floor;

// A notice about one floor.
class FloorEvent final : public Event {
public:
    FloorEvent(EventType type, const Ref<Floor>& floor, bool bubbles = false) : Event(type, bubbles), _floor(floor) {}

    const Ref<Floor>& floor() const { return _floor; }

private:
    Ref<Floor> _floor;
};

}  // namespace skv
