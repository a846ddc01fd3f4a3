/*
 * Builds a prompt on the bare frame instead of the offer frame, so it has no diamond and
 * getCurrency() gives null.
 */
#include "popups/meta/TurnOnNotificationsPopup.h"

#include "ui/windows/WindowFactory.h"

namespace skv {

TurnOnNotificationsPopup::TurnOnNotificationsPopup(IContext& context) : Prompt(context) {
    addFrame(274, WindowType::SMALL_BUTTON);
    onPaper(addTitle(text::NotificationsPromptTitle, FontStyle::WINDOW_TITLE_BIG));
    addPicture("notification_phone", {50, 80})->addLabel("3", FontStyle::BUTTON, {80, 0, 50, 50});
    onPaper(addLabel(text::NotificationsPromptInfo, FontStyle::WINDOW_TITLE_SMALL, {205, 90, 390, 150}, HAlign::LEFT));
    // The cross takes the place of a cancel button, so a tap on it has to answer CANCEL.
    add(context.windowFactory().getXBtn(), CLOSE_BUTTON)->onTap(this, &Window::answerCancel);
    addOkButton(text::NotificationsPromptButton)->onTap(this, &Window::answerOk);
}

}  // namespace skv
