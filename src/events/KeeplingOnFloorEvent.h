/*
 * Pairs a resident with a floor number, both fixed once the event is made.
 */
#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class Keepling;

// A resident has reached a floor.
class KeeplingOnFloorEvent final : public Event {
public:
    // The type comes last because it has a default; pass another to reuse the same pair for a
    // different notice.
    KeeplingOnFloorEvent(const Ref<Keepling>& keepling, int floor, EventType type = SkelEvents::KEEPLING_ON_FLOOR)
        : Event(type), _keepling(keepling), _floor(floor) {}

    const Ref<Keepling>& keepling() const { return _keepling; }
    int floor() const { return _floor; }

private:
    Ref<Keepling> _keepling;
    int _floor;
};

}  // namespace skv
