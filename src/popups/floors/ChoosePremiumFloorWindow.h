#pragma once

#include <memory>

#include "ui/windows/Window.h"

namespace skv {

class NewFloorEvent;
class ScrollContainer;
struct FloorPremiumRow;

// Lists the premium floors of a type whose ordinary designs are used up, and sends CREATE_NEW_FLOOR.
class ChoosePremiumFloorWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::CHOOSE_PREMIUM_FLOOR_WINDOW;

    explicit ChoosePremiumFloorWindow(IContext& context);

    void init(const std::vector<std::shared_ptr<const FloorPremiumRow>>& premiumFloors);
    void tick(double elapsedMillis) override;

private:
    void onChoice(NewFloorEvent& event);

    // Only for a list that does not fit.
    Ref<ScrollContainer> _scroller;
};

}  // namespace skv
