#pragma once

#include <optional>
#include <string>

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/Geometry.h"
#include "vantor/events/Event.h"

namespace skv {

// A gain or a payment in the currency that the type names.
class ResourceEvent final : public Event {
public:
    ResourceEvent(EventType type, int amount, std::optional<Point> point = std::nullopt, std::string_view source = {},
                  std::string_view floorType = {})
        : Event(type, BUBBLES), _amount(amount), _point(point), _source(source), _floorType(floorType) {}

    // Negative when spent.
    int amount() const { return _amount; }
    // Where the icons start their flight to the panel. Without one the amount is booked at once.
    std::optional<Point> point() const { return _point; }
    // A StatisticSource.
    const std::string& source() const { return _source; }
    void setSource(std::string_view source) { _source = source; }
    // The FloorType concerned as a decimal number, or a courier's kind.
    const std::string& floorType() const { return _floorType; }
    void setFloorType(std::string_view floorType) { _floorType = floorType; }

private:
    int _amount;
    std::optional<Point> _point;
    std::string _source;
    std::string _floorType;
};

}  // namespace skv
