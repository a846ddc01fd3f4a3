/*
 * Presents a gift in a slot with its icon and amount, and reports once that it was taken. init
 * builds everything, and the button calls closeWindow directly, so the answer is sent there and
 * not in a handler of the button's own.
 */
#include "popups/tutorial/PromotionFirstWindow.h"

#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"

namespace skv {

PromotionFirstWindow::PromotionFirstWindow(IContext& context) : Window(context) {
    setY(100);
}

void PromotionFirstWindow::init(CurrencyType currency, int amount) {
    // Any currency other than PREMIUM is presented as supplies, in both the text and the icon.
    const bool diamonds = currency == CurrencyType::PREMIUM;
    addBackground(Skin::GOLD, 350, WindowType::SMALL_BUTTON);
    onPaper(addLabel(text::TreasureTitle, FontStyle::WINDOW_TITLE_BIG, {0, 20, 640, 100}));
    onPaper(
        addLabel(diamonds ? text::GiftDiamonds : text::GiftSupplies, FontStyle::WINDOW_TITLE_SMALL, {0, 80, 640, 100}));

    SkelSprite* slot = add(_context.windowFactory().getSmallSlot(), {42, 150});
    onPaper(slot->addLabel(text::Reward, FontStyle::LVL_GREY, {180, 30, 200, 30}));
    _diamond = slot->addPicture(diamonds ? "icon_diamond" : "icon_supplies", {230, 80}, 0.8);
    onPaper(slot->addLabel(concat('x', Utils::formatAmount(amount, _context)), FontStyle::WINDOW_TITLE_SMALL,
                           {285, 80, 60, 30}, HAlign::LEFT));

    addButton(SkelButton::GREEN, text::GiftTake, {211, 354})->onFirstTap(this, &PromotionFirstWindow::closeWindow);
    highlightAll();
}

void PromotionFirstWindow::closeWindow() {
    // The flag is set before the event goes out. If a listener closes the window in turn, the
    // nested call finds it true and sends no second OK.
    if (!std::exchange(_answered, true)) dispatch(SkelEvents::OK);
    Window::closeWindow();
}

}  // namespace skv
