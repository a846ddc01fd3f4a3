#pragma once

#include "ui/windows/Window.h"

namespace skv {

// A question beside a portrait. It sends OK or CANCEL, and then closes.
class ConfirmationWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::CONFIRMATION_WINDOW;

    explicit ConfirmationWindow(IContext& context) : ConfirmationWindow(context, 174) {}

    void init(const Caption& question, SkelSprite& avatar);

protected:
    // For a subclass with a taller background.
    ConfirmationWindow(IContext& context, double height);

    Point _portraitPlace{70, 55};
    double _portraitScale = 1;
    Ref<StyledTextField> _textField;
    Ref<SkelButton> _okButton;
    Ref<SkelButton> _cancelButton;
};

}  // namespace skv
