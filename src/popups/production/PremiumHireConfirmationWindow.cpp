/*
 * Shows a worker's portrait with the price of finishing the production on the OK button. The
 * buttons are added in init, where the cost is known, so init belongs to each window once.
 */
#include "popups/production/PremiumHireConfirmationWindow.h"

namespace skv {

PremiumHireConfirmationWindow::PremiumHireConfirmationWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 174, WindowType::BIG_BUTTON);
    setOffset(3, 280);
}

void PremiumHireConfirmationWindow::init(SkelSprite& avatar, int cost) {
    onPaper(addLabel(text::FinishProductionFirst, FontStyle::WINDOW_TITLE_SMALL, {160, 32, 425, 140}));
    addPortrait(avatar, {70, 55}, Facing::MIRRORED);
    addOkPriceButton(translate(text::SpeedUp, cost))->onTap(this, &Window::answerOk);
    addCancelButton()->onTap(this, &Window::answerCancel);
    playPopupSound();
}

}  // namespace skv
