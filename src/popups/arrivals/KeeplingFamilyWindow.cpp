/*
 * Offers a family of new keeplings for sale, with their portraits and the price on the button. The
 * constructor builds the fixed parts, and init must follow to add the family, the product and the
 * buy button. The keeplings belong to the offer only while the window is open: buying or closing
 * removes them through discardFamily.
 */
#include "popups/arrivals/KeeplingFamilyWindow.h"

#include <array>

#include "context/DeviceInfo.h"
#include "enums/LanguageType.h"
#include "events/PromotionEvent.h"
#include "events/PurchaseEvent.h"
#include "residents/Keepling.h"
#include "shop/PurchaseItem.h"
#include "shop/PurchaseManager.h"
#include "ui/StyledTextField.h"

namespace skv {
namespace {

// Where a family member stands, which way it faces and how large it is drawn.
struct Seat {
    Point at;
    Facing facing;
    double scale;
};

// Three grown-ups, and two children in front of them.
constexpr std::array<Seat, 5> SEATS = {{{{175, 330}, Facing::MIRRORED, 1},
                                        {{285, 330}, Facing::AS_DRAWN, 1},
                                        {{395, 330}, Facing::AS_DRAWN, 1},
                                        {{236, 372}, Facing::MIRRORED, 0.75},
                                        {{350, 372}, Facing::AS_DRAWN, 0.75}}};

}  // namespace

KeeplingFamilyWindow::KeeplingFamilyWindow(IContext& context) : Window(context) {
    addBackground(Skin::GOLD, 550, WindowType::BIG_BUTTON);
    onPaper(addTitle(text::FamilyTitle, FontStyle::WINDOW_TITLE_BIG));
    onPaper(
        addLabel(text::FamilyLine1, FontStyle::WINDOW_TITLE_SMALL, {36, 104, 562, 62}, HAlign::CENTER, VAlign::BOTTOM));
    onPaper(
        addLabel(text::FamilyLine2, FontStyle::WINDOW_TITLE_SMALL, {36, 170, 562, 62}, HAlign::CENTER, VAlign::TOP));
    addPicture("buy_shelter_family2", {47, 250});

    // Japanese gets 8 more on either side: the label starts at 89 instead of 97, and the picture
    // moves as far to the right.
    const double apart = context.languageName() == LanguageType::JA_JA ? 8 : 0;
    auto* match = onPaper(addLabel(text::PerfectMatch, FontStyle::WINDOW_TITLE_SMALL, {97 - apart, 480, 400, 40}));
    // The row's width is known only after layout. A row 200 wide puts the picture at 305 + 100 =
    // 405, or at 413 in Japanese.
    match->whenLaidOut([this, match, apart] {
        addPicture("friend_selection", {305 + match->getRowWidth(0) / 2 + apart, 484});
    });

    addCancelButton()->onTap(this, &Window::answerCancel);
    centreOnScreen();
}

void KeeplingFamilyWindow::init(const Ref<Promotion>& promotion) {
    _promotion = promotion;
    const auto& family = promotion->newKeeplings;
    // Seats are filled in the family's order, so the fourth and fifth members get the children's
    // places, and any beyond the fifth get no portrait.
    for (std::size_t i = 0; i < std::min(family.size(), SEATS.size()); ++i) {
        addPortrait(*family[i]->avatar(), SEATS[i].at, SEATS[i].facing, SEATS[i].scale);
    }
    _product = _context.purchaseManager().getProductById(promotion->premiumShopId);
    if (_product) DeviceInfo::log("PFW ", _product->loaded, " ", _product->productId);
    // Without a product the button shows a plain caption instead of a price, and onBuy treats the
    // tap as a cancel.
    addOkButton(_product ? Caption(_product->getPrice()) : Caption(text::Buy))
        ->onTap(this, &KeeplingFamilyWindow::onBuy);
}

void KeeplingFamilyWindow::onBuy() {
    if (!_product || !_product->loaded) return answerCancel();
    // A store may answer at once, and must not move in people whom this window is about to discard.
    discardFamily();
    dispatch<PurchaseEvent>(_product->productId);
    closeWindow();
}

// May be called twice, as after a purchase: the first call clears _promotion, and the next finds
// nothing to do.
void KeeplingFamilyWindow::discardFamily() {
    if (!_promotion) return;
    // The promotion's list is emptied before the first removal, so it no longer names keeplings
    // that are being removed.
    for (const auto& member : std::exchange(_promotion->newKeeplings, {})) member->removeKeepling();
    _promotion = nullptr;
}

void KeeplingFamilyWindow::destroy() {
    discardFamily();
    Window::destroy();
}

}  // namespace skv
