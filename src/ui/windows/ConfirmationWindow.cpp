/*
 * Builds a question window in two steps: the constructor lays out the background, an empty text
 * and both buttons, and init fills in the question and the portrait.
 */
#include "ui/windows/ConfirmationWindow.h"

#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr double CANCEL_RAISED = 3;

}  // namespace

ConfirmationWindow::ConfirmationWindow(IContext& context, double height) : Window(context) {
    addBackground(Skin::GREY, height, WindowType::BIG_BUTTON);
    _textField = onPaper(addLabel("", FontStyle::WINDOW_TITLE_SMALL, {194, 40, 379, 94}, HAlign::CENTER, VAlign::TOP));
    // The buttons stand in the slot, the cancel button a little higher than OK.
    const double slotY = WindowFactory::backgroundHeight(height) - WindowFactory::HOLDER_OVERLAP;
    // Only x comes from the place; y follows the background's height, so a taller window carries
    // its buttons down.
    _okButton = addButton(SkelButton::GREEN, text::Ok, {okPlace().x, slotY})->onTap(this, &Window::answerOk);
    _cancelButton = addButton(SkelButton::RED, text::Cancel, {cancelPlace().x, slotY - CANCEL_RAISED})
                        ->onTap(this, &Window::answerCancel);
    playPopupSound();
    setOffset(3, 280);
}

void ConfirmationWindow::init(const Caption& question, SkelSprite& avatar) {
    _textField->setText(question.words(_context));
    // Place and scale are read here, so a subclass can still change them in its constructor.
    addPortrait(avatar, _portraitPlace, Facing::MIRRORED, _portraitScale);
}

}  // namespace skv
