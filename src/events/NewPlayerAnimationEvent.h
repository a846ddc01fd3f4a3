#pragma once

#include "enums/Prelude.h"
#include "enums/SexType.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// Asks for a new look for the player's figure.
class NewPlayerAnimationEvent final : public Event {
public:
    explicit NewPlayerAnimationEvent(SexType sex) : Event(SkelEvents::NEW_PLAYER_ANIMATION), _sex(sex) {}

    SexType sex() const { return _sex; }

private:
    SexType _sex;
};

}  // namespace skv
