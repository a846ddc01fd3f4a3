#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class Floor;

// A floor's construction has ended.
class FloorBuildFinishedEvent final : public Event {
public:
    explicit FloorBuildFinishedEvent(const Ref<Floor>& floor, int premiumCost = 0)
        : Event(SkelEvents::FLOOR_BUILT), _floor(floor), _premiumCost(premiumCost) {}

    const Ref<Floor>& floor() const { return _floor; }
    // The diamonds to charge for finishing early.
    int premiumCost() const { return _premiumCost; }

private:
    Ref<Floor> _floor;
    int _premiumCost;
};

}  // namespace skv
