/*
 * Carries one keepling and a floor number, both set at construction, to the listeners of a single
 * event type.
 */
#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class Keepling;

// Sends a hired workaholic to its floor.
class TeleportKeeplingEvent final : public Event {
public:
    TeleportKeeplingEvent(const Ref<Keepling>& keepling, int floorNumber)
        : Event(SkelEvents::TELEPORT_KEEPLING_TO_PRODUCTION_FLOOR), _keepling(keepling), _floorNumber(floorNumber) {}

    // The reference points into the event, so copy the Ref to keep it longer.
    const Ref<Keepling>& keepling() const { return _keepling; }
    int floorNumber() const { return _floorNumber; }

private:
    Ref<Keepling> _keepling;
    int _floorNumber;
};

}  // namespace skv
