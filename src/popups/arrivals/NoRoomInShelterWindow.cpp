/*
 * Lays out a small notice with a title, a text and one OK button that closes it on the first tap;
 * init adds the mirrored portrait.
 */
#include "popups/arrivals/NoRoomInShelterWindow.h"

namespace skv {

NoRoomInShelterWindow::NoRoomInShelterWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 228, WindowType::SMALL_BUTTON);
    onPaper(addTitle(text::NoRoomTitle, FontStyle::WINDOW_TITLE_BIG));
    addLabel(text::NoRoomInfo, FontStyle::PRODUCT_LABEL_2, {190, 95, 400, 140});
    addOkButton()->onFirstTap(this, &Window::closeWindow);
    centreOnScreen();
}

void NoRoomInShelterWindow::init(SkelSprite& avatar) {
    addPortrait(avatar, {85, 110}, Facing::MIRRORED);
}

}  // namespace skv
