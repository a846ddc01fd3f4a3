#pragma once

#include <memory>
#include <optional>

#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

struct FloorPremiumRow;

// Premium floor cards side by side, paged by dragging or flicking. It passes on a card's CREATE_NEW_FLOOR, unless the
// touch that caused it was a drag.
class PremiumFloorStrip : public SkelSprite {
public:
    PremiumFloorStrip(IContext& context, const std::vector<std::shared_ptr<const FloorPremiumRow>>& rows);

    int currentIndex() const { return _currentIndex; }

private:
    void onCardChosen(Event& event);
    void onTouch(TouchEvent& event);
    void drag(double step);
    void release();
    void turnBy(int pages);
    bool pastDragThreshold() const;

    Ref<SkelSprite> _strip;
    int _pages;
    int _currentIndex = 0;
    bool _moving = false;
    double _distance = 0;
    // The touch's first sideways step, and when it was taken: none once the touch can no longer be a flick.
    double _firstStep = 0;
    std::optional<std::int64_t> _firstStepTime;
};

}  // namespace skv
