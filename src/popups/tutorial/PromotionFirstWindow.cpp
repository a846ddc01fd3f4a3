#include "popups/tutorial/PromotionFirstWindow.h"


namespace skv {

PromotionFirstWindow::PromotionFirstWindow(IContext& context) : Window(context) {
    addBackground(Skin::GOLD, 355, WindowType::SMALL_BUTTON);
    centreOnScreen();
    _backButton = true;
}

void PromotionFirstWindow::init(CurrencyType currency, int amount) {
    const bool diamonds = currency == CurrencyType::PREMIUM;
    addLabel(text::TreasureTitle, FontStyle::WINDOW_TITLE_BIG, {0, 20, WIDTH, 70});
    addLabel(diamonds ? text::GiftDiamonds : text::GiftSupplies, FontStyle::WINDOW_TITLE_SMALL, {40, 90, WIDTH - 80, 100});
    addLabel(text::Reward, FontStyle::PRODUCT_LABEL, {47, 200, 540, 30});
    _diamond = addPicture(diamonds ? "icon_diamond" : "icon_supplies", {250, 245});
    addLabel(concat('x', amount), FontStyle::WINDOW_TITLE_BIG, {315, 250, 120, 50}, HAlign::LEFT);
    addOkButton(text::GiftTake)->onFirstTap(this, &PromotionFirstWindow::closeWindow);
    highlightAll();
}

void PromotionFirstWindow::closeWindow() {
    if (!std::exchange(_answered, true)) dispatch(SkelEvents::OK);
    Window::closeWindow();
}

}  // namespace skv
