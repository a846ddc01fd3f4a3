/*
 * Gives the confirmation window that it derives from its own portrait place and text position.
 */
#pragma once

#include "ui/windows/ConfirmationWindow.h"

namespace skv {

// Asks whether to leave training mode.
class CelebrityConfirmationWindow : public ConfirmationWindow {
public:
    static constexpr WindowName NAME = SkelWindows::CELEBRITY_CONFIRMATION_WINDOW;

    explicit CelebrityConfirmationWindow(IContext& context) : ConfirmationWindow(context, 234) {
        _portraitPlace = {65, 64};
        _portraitScale = 1.5;
        // The base constructor must already have created the text field.
        _textField->setY(92);
        _textField->setVAlign(VAlign::CENTER);
    }
};

}  // namespace skv
