/*
 * Carries three reward amounts and a point, all stored as given, with no check for zero or
 * negative values.
 */
#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/Geometry.h"
#include "vantor/events/Event.h"

namespace skv {

// The rewards of a dug-up treasure.
class TreasureEvent final : public Event {
public:
    // The amounts share the type int, so a swapped order still compiles: gold comes first, then
    // supplies, then diamonds.
    TreasureEvent(int goldValue, int suppliesValue, int diamondsValue, Point animationStartingPoint)
        : Event(SkelEvents::TREASURE_EVENT),
          _goldValue(goldValue),
          _suppliesValue(suppliesValue),
          _diamondsValue(diamondsValue),
          _animationStartingPoint(animationStartingPoint) {}

    int goldValue() const { return _goldValue; }
    int suppliesValue() const { return _suppliesValue; }
    int diamondsValue() const { return _diamondsValue; }
    Point animationStartingPoint() const { return _animationStartingPoint; }

private:
    int _goldValue;
    int _suppliesValue;
    int _diamondsValue;
    Point _animationStartingPoint;
};

}  // namespace skv
