#pragma once

#include <memory>

#include "popups/floors/FloorChoiceWindow.h"

namespace skv {

class ScrollContainer;
struct FloorPremiumRow;

// Lists the premium floors of a type whose ordinary designs are used up, and sends CREATE_NEW_FLOOR.
class ChoosePremiumFloorWindow : public FloorChoiceWindow {
public:
    static constexpr WindowName NAME = SkelWindows::CHOOSE_PREMIUM_FLOOR_WINDOW;

    using FloorChoiceWindow::FloorChoiceWindow;

    void init(const std::vector<std::shared_ptr<const FloorPremiumRow>>& premiumFloors);
    void tick(double elapsedMillis) override;

private:
    // Only for a list that does not fit.
    Ref<ScrollContainer> _scroller;
};

}  // namespace skv
