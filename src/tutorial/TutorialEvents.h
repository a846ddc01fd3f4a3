#pragma once

#include "enums/Prelude.h"
#include "vantor/events/Event.h"

namespace skv {

enum class TutorialType {
    BASIC_TUTORIAL,
    FRIENDS_TUTORIAL,
    TUNNEL_TUTORIAL,
    CELEBRITY_TUTORIAL,
    PROMOTION_HIRE_SPECIALIST,
    PROMOTION_CONSTRUCTION,
    PROMOTION_PRODUCTION,
    PROMOTION_SELLING,
    PROMOTION_UNLOCK,
    COURIERS_TUTORIAL,
    PROMOTION_WORKAHOLIC,
};

class TutorialCompletedEvent final : public Event {
public:
    explicit TutorialCompletedEvent(TutorialType finished) : Event(COMPLETE), _finished(finished) {}

    TutorialType finishedTutotirialType() const { return _finished; }

private:
    TutorialType _finished;
};

}  // namespace skv
