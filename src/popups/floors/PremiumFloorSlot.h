#pragma once

#include <memory>

#include "ui/SkelSprite.h"
#include "ui/TapTracker.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

struct FloorPremiumRow;

// The card of a premium floor, with its picture, name and price. It sends CREATE_NEW_FLOOR when it is chosen.
class PremiumFloorSlot : public SkelSprite {
public:
    static constexpr double WIDTH = 479;
    static constexpr double HEIGHT = 220;

    PremiumFloorSlot(IContext& context, std::shared_ptr<const FloorPremiumRow> row);

private:
    void onTouch(TouchEvent& event);
    void choose();

    std::shared_ptr<const FloorPremiumRow> _row;
    TapTracker _tap;
};

}  // namespace skv
