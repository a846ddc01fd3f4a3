#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Asks for the diamonds that finish a production, so that one of its workers can leave.
// It sends OK or CANCEL, and then closes.
class PremiumHireConfirmationWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::PREMIUM_HIRE_CONFIRMATION_WINDOW;

    explicit PremiumHireConfirmationWindow(IContext& context);

    void init(SkelSprite& avatar, int cost);
};

}  // namespace skv
