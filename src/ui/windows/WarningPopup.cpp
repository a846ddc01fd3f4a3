/*
 * Builds a grey popup that comes to 203 pixels high in its constructor, and leaves the words to a
 * later call of init.
 */
#include "ui/windows/WarningPopup.h"

#include "ui/StyledTextField.h"

namespace skv {

WarningPopup::WarningPopup(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 176);
    addPicture("icon_exclamation_mark", {34, 42})->setTouchable(false);
    addCloseButton();
    playPopupSound();
    setOffset(3, 280);
}

void WarningPopup::init(const Caption& message) {
    onPaper(addLabel(message, FontStyle::WINDOW_TITLE_SMALL, {125, 20, 412, 150}));
}

}  // namespace skv
