#pragma once

#include <optional>

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/Geometry.h"
#include "vantor/events/Event.h"

namespace skv {

// An action on one goods slot.
class ProductionEvent final : public Event {
public:
    ProductionEvent(EventType type, int index, std::optional<Point> point = std::nullopt)
        : Event(type, BUBBLES), _index(index), _point(point) {}

    int index() const { return _index; }
    // For PRODUCE, where the goods start their flight.
    std::optional<Point> point() const { return _point; }

private:
    int _index;
    std::optional<Point> _point;
};

}  // namespace skv
