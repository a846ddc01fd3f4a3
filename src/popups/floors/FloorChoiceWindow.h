#pragma once

#include "ui/windows/Window.h"

namespace skv {

// The base of the two windows in which a new floor is chosen.
class FloorChoiceWindow : public Window {
public:
    explicit FloorChoiceWindow(IContext& context, BlendeType blendeType = BlendeType::FULL)
        : Window(context, blendeType) {
        setOffset((IContext::DESIGN_WIDTH - WIDTH) / 2, context.bounds().height - 810);
    }

protected:
    static constexpr double FULL_HEIGHT = 811;

    // Sends the choice to the opener, and closes.
    void choose(Event& choice) {
        dispatchEvent(choice);
        closeWindow();
    }
};

}  // namespace skv
