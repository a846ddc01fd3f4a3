/*
 * Lays out a question, a warning and a red button that answers OK, and then asks for a picture.
 * The picture comes through a callback, so the popup is usable without it.
 */
#include "popups/menu/PartnerLogoutPopup.h"

#include "social/FacebookManager.h"

namespace skv {

PartnerLogoutPopup::PartnerLogoutPopup(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 174, WindowType::SMALL_BUTTON);
    onPaper(addLabel(text::LogOutQuestion, FontStyle::WINDOW_TITLE_SMALL, {150, 40, 450, 56}));
    onPaper(addLabel(text::LogOutWarning, FontStyle::WINDOW_TITLE_SMALL, {150, 96, 450, 76}));
    addButton(SkelButton::RED, text::LogOut, okPlace())->onTap(this, &Window::answerOk);
    addCloseButton();
    setOffset(3, 280);
    context.facebookManager().getAvatar({}, weakCall(this, &PartnerLogoutPopup::showPicture));
}

void PartnerLogoutPopup::showPicture(SkelSprite& picture) {
    // The popup may be gone by the time the picture arrives.
    if (!destroyed()) addPortrait(picture, {44, 52});
}

}  // namespace skv
