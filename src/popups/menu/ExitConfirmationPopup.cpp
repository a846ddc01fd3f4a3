/*
 * Builds a question with two buttons, each of which closes the window before it sends its event.
 * Listeners therefore run when the closing has already been asked for.
 */
#include "popups/menu/ExitConfirmationPopup.h"

#include "enums/LanguageType.h"

namespace skv {

ExitConfirmationPopup::ExitConfirmationPopup(IContext& context) : Window(context) {
    // Chinese gets the plain Cancel and Ok texts instead of the stay and leave ones; places and
    // answers are the same.
    const bool chinese = context.languageName() == LanguageType::ZH_ZH;
    addBackground(Skin::GREY, 250);
    addPicture("icon_exclamation_mark", {66, 45});
    onPaper(addLabel(text::ExitQuestion, FontStyle::WINDOW_TITLE_SMALL, {160, 64, 400, 50}));
    addButton(SkelButton::RED, chinese ? text::Cancel : text::ExitStay, {86, 165})
        ->onFirstTap(this, &ExitConfirmationPopup::onCancel);
    addButton(SkelButton::GREEN, chinese ? text::Ok : text::ExitLeave, {336, 165})
        ->onFirstTap(this, &ExitConfirmationPopup::onConfirm);
    playPopupSound();
    setOffset(3, 280);
}

void ExitConfirmationPopup::onCancel() {
    closeWindow();
    dispatch(SkelEvents::CANCEL);
}

void ExitConfirmationPopup::onConfirm() {
    closeWindow();
    dispatch(SkelEvents::EXIT_CONFIRMED);
}

}  // namespace skv
