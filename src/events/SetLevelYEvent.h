#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// Asks the level to move.
class SetLevelYEvent final : public Event {
public:
    explicit SetLevelYEvent(double newY) : Event(SkelEvents::SET_LEVEL_Y), _newY(newY) {}

    double newY() const { return _newY; }

private:
    double _newY;
};

}  // namespace skv
