#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Asks whether to leave the game. It closes, and then sends EXIT_CONFIRMED or CANCEL.
class ExitConfirmationPopup final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::EXIT_CONFIRMATION_POPUP;

    explicit ExitConfirmationPopup(IContext& context);

private:
    void onCancel();
    void onConfirm();
};

}  // namespace skv
