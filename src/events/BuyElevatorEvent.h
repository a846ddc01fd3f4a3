#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// The player chose an elevator in its shop.
class BuyElevatorEvent final : public Event {
public:
    BuyElevatorEvent(EventType type, int elevatorCost) : Event(type), _elevatorCost(elevatorCost) {}

    // In supplies or in diamonds, as the type says.
    int elevatorCost() const { return _elevatorCost; }

private:
    int _elevatorCost;
};

}  // namespace skv
