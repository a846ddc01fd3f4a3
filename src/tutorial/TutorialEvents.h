#pragma once

#include "enums/LayerId.h"
#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/Geometry.h"
#include "vantor/display/DisplayObject.h"
#include "vantor/events/Event.h"

namespace skv {

// Sent on the level when a currency's icon has reached the panel, and its amount is the player's to spend.
inline constexpr EventType CURRENCY_LANDED = "CURRENCY_LANDED";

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

// Where the arrow stands, seen from the point that it shows.
enum class ArrowSide { ABOVE, BELOW, RIGHT, LEFT };

class TutorialArrowEvent final : public Event {
public:
    TutorialArrowEvent(const DisplayObject& subject, Point point, ArrowSide side, LayerId layer = LayerId::TEXT)
        : Event(SkelEvents::SHOW_TUTORIAL_ARROW), subject(&subject), point(point), side(side), layer(layer) {}

    // What the player is shown, and so asked to touch.
    const Weak<const DisplayObject> subject;
    // On the screen, but for its y in a layer that scrolls with the shelter.
    const Point point;
    const ArrowSide side;
    const LayerId layer;
};

}  // namespace skv
