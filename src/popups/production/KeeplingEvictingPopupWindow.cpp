/*
 * Shows the resident's name and portrait above an OK and a cancel button, and passes the answer on
 * as an event. The opener calls init after opening it and listens for both answers.
 */
#include "popups/production/KeeplingEvictingPopupWindow.h"

#include "popups/production/CardParts.h"
#include "residents/Keepling.h"
#include "ui/StyledTextField.h"
#include "ui/windows/Blende.h"

namespace skv {

KeeplingEvictingPopupWindow::KeeplingEvictingPopupWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 174, WindowType::BIG_BUTTON);
    addOkButton()->onFirstTap(this, &KeeplingEvictingPopupWindow::onOk);
    addCancelButton()->onFirstTap(this, &KeeplingEvictingPopupWindow::onCancel);
    playPopupSound();
    setOffset(3, 280);
}

void KeeplingEvictingPopupWindow::init(Keepling& keepling) {
    onPaper(
        addLabel(translate(text::EvictQuestion, keepling.fullName()), FontStyle::PRODUCT_NAME, {230, 35, 300, 135}));
    addResidentPortrait(*this, keepling, {90, 52, 100, 100});
}

void KeeplingEvictingPopupWindow::onOk() {
    dispatch(SkelEvents::OK);
}

void KeeplingEvictingPopupWindow::onCancel() {
    // KeeplingTab closes this window while the event is being sent, so the new dimmer is made
    // after that closing.
    dispatch(SkelEvents::CANCEL);
    // The floor's window beneath comes back, and with it the gap for its floor.
    Blende::createBlende(_context, BlendeType::WINDOW);
}

}  // namespace skv
