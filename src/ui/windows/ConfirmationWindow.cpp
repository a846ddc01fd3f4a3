#include "ui/windows/ConfirmationWindow.h"

namespace skv {

ConfirmationWindow::ConfirmationWindow(IContext& context, double height) : Window(context) {
    addBackground(Skin::GREY, height, WindowType::BIG_BUTTON);
    _textField = addLabel("", FontStyle::WINDOW_TITLE_SMALL, {194, 40, 379, 94}, HAlign::CENTER, VAlign::TOP);
    _okButton = addOkButton()->onTap(this, &Window::answerOk);
    _cancelButton = addCancelButton()->onTap(this, &Window::answerCancel);
    playPopupSound();
    setOffset(3, 280);
}

void ConfirmationWindow::init(const Caption& question, SkelSprite& avatar) {
    _textField->setText(question.words(_context));
    addPortrait(avatar, _portraitPlace, Facing::MIRRORED, _portraitScale);
}

}  // namespace skv
