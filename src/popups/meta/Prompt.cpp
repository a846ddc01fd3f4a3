/*
 * Builds the frames that prompts stand on. addOffer calls addFrame itself, and that plays the
 * popup sound, so a prompt needs just one of the two.
 */
#include "popups/meta/Prompt.h"

namespace skv {

void Prompt::addFrame(double height, WindowType buttons) {
    addBackground(Skin::GREY, height, buttons);
    playPopupSound();
}

SkelButton* Prompt::addOffer(int okText) {
    addFrame(370, WindowType::BIG_BUTTON);
    _diamond = addPicture("icon_diamond", {258, 318});
    onPaper(addLabel("x1", FontStyle::WINDOW_TITLE_BIG, {324, 318, 0, 58}));
    addOkButton(okText)->onTap(this, &Window::answerOk);
    return addCancelButton()->onTap(this, &Window::answerCancel);
}

}  // namespace skv
