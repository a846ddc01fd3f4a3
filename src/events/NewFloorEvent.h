/*
 * Carries the choice of a floor to whoever builds it, under the fixed type CREATE_NEW_FLOOR.
 */
#pragma once

#include <memory>
#include <utility>

#include "enums/FloorType.h"
#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

struct FloorPremiumRow;

// The player chose a floor to build.
class NewFloorEvent final : public Event {
public:
    // With a floor type alone the row stays null. A row that is passed is shared, not copied, and
    // is const, so listeners can read it but not alter it.
    explicit NewFloorEvent(FloorType floorType, std::shared_ptr<const FloorPremiumRow> premiumData = nullptr)
        : Event(SkelEvents::CREATE_NEW_FLOOR), _floorType(floorType), _premiumData(std::move(premiumData)) {}

    FloorType floorType() const { return _floorType; }
    // Null for the standard kinds.
    const std::shared_ptr<const FloorPremiumRow>& premiumData() const { return _premiumData; }

private:
    FloorType _floorType;
    std::shared_ptr<const FloorPremiumRow> _premiumData;
};

}  // namespace skv
