/*
 * Sells one offer against a running clock, either for diamonds or through the store. A
 * premiumShopId of 0 marks the diamond kind, and init and onBuy both branch on it. init has to
 * come first, since it stores the offer and makes the label that tick rewrites. When the time runs
 * out, tick takes the same way as the cancel button.
 */
#include "popups/shop/PromotionWindow.h"

#include "assets/SoundManager.h"
#include "data/net/HttpConnector.h"
#include "events/PurchaseEvent.h"
#include "popups/shop/PromotionPanel.h"
#include "shop/PurchaseManager.h"
#include "ui/StyledTextField.h"
#include "utils/Utils.h"

namespace skv {

void PromotionWindow::init(int price, double seconds, const Ref<Promotion>& promotion) {
    _promotion = promotion;
    addBackground(Skin::GOLD, PromotionPanel::windowHeight(promotion->promotionId), WindowType::BIG_BUTTON);
    addPendant(seconds);
    addNew<PromotionPanel>({40, 80}, *promotion);
    addCancelButton()->onTap(this, &PromotionWindow::onCancel);

    if (promotion->premiumShopId == 0) {
        addOkPriceButton(concat(Utils::formatAmount(price, _context), "  ", translate(text::Buy)))
            ->onFirstTap(this, &PromotionWindow::onBuy);
    } else {
        _context.soundManager().holdAllSounds();
        // Without its shop item the offer has no price to show. A pack that the store has not described yet is
        // still for sale.
        const PurchaseItem* item = _context.purchaseManager().getProductById(promotion->premiumShopId);
        // A missing item gives a blank caption, a described one its price, and one still waiting
        // for the store the plain word for buying.
        const Caption label = !item ? Caption(" ") : item->loaded ? Caption(item->getPrice()) : Caption(text::Buy);
        addOkButton(label)->onFirstTap(this, &PromotionWindow::onBuy);
    }
}

void PromotionWindow::addPendant(double seconds) {
    SkelSprite* pendant = addGroup({97, -75});
    pendant->addPicture("promotion_pendant_red");
    pendant->addLabel(text::OfferTitle, FontStyle::CELEBRITY_FLOOR, {0, 18, 440, 56});
    pendant->addPicture("clock", {60, 87});
    pendant->addLabel(text::OfferSecondsLeft, FontStyle::LVL_WHITE, {88, 84, 240, 30});
    _timeLeftValueTf = pendant->addLabel(concat(seconds), FontStyle::LVL_WHITE, {328, 84, 60, 30}, HAlign::LEFT);
    _timeLeftToClose = cut(seconds * 1000);
}

void PromotionWindow::tick(double elapsedMillis) {
    // Without a pendant there is no label to write to, and the countdown stands still.
    if (!_timeLeftValueTf) return;
    _timeLeftToClose = cut(_timeLeftToClose - elapsedMillis);
    if (_timeLeftToClose < 0) return onCancel();
    // Dividing by 1000.0 keeps the fraction, so 1500 ms left show as 2 and the last 400 ms still
    // as 1.
    _timeLeftValueTf->setText(concat(roundUp(_timeLeftToClose / 1000.0)));
}

void PromotionWindow::onBuy() {
    if (_promotion->premiumShopId == 0) {
        dispatch<PromotionEvent>(_promotion);
    } else if (const PurchaseItem* item = _context.purchaseManager().getProductById(_promotion->premiumShopId); !item) {
        // The item is looked up again at the tap. If there is none, buying ends as a cancel.
        onCancel();
    } else if (_context.http().checkForConnection(false)) {
        dispatch<PurchaseEvent>(item->productId);
    }
    // A listener may already have destroyed the window during the dispatch.
    if (!destroyed()) closeWindow();
}

void PromotionWindow::closeWindow() {
    _context.soundManager().resumeHoldedSounds();
    Window::closeWindow();
}

}  // namespace skv
