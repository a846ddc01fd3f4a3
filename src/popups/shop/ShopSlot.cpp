/*
 * Builds the shop's tiles from shared parts and reports a tap on a pack as a purchase. ShopTile
 * lays down the slot, picture and title, and leaves amount and button to its user. ShopSlot picks
 * title and picture by currency, adds both parts and widens the button's touch area to the tile.
 */
#include "popups/shop/ShopSlot.h"

#include "events/PurchaseEvent.h"
#include "lang/Texts.h"
#include "ui/SkelButton.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr Point BUTTON{13, 166};

// The first picture whose bound the amount does not exceed.
std::string packIcon(CurrencyType currency, int amount) {
    struct Sizes {
        std::vector<int> bounds;
        int beyond;
    };
    const Sizes sizes = currency == CurrencyType::GOLD ? Sizes{{5000, 15000, 40000, 100000, 200000, 400000, 1000000}, 1}
                        : currency == CurrencyType::PREMIUM ? Sizes{{15, 50, 100, 200, 500, 1000, 10000}, 4}
                                                            : Sizes{{50, 160, 460, 750, 3100, 7800}, 6};
    const auto bound = std::ranges::lower_bound(sizes.bounds, amount);
    // The bounds must ascend for the binary search. 60 diamonds exceed 15 and 50, so the search
    // stops at 100, index 2, and gives picture 3. An amount equal to a bound keeps that bound's
    // picture.
    const auto size = bound == sizes.bounds.end() ? sizes.beyond : bound - sizes.bounds.begin() + 1;
    return concat("shop_icons/", toString(currency), '_', size);
}

}  // namespace

ShopTile::ShopTile(IContext& context, const Caption& title, std::string_view picture) : SkelSprite(context) {
    add(context.windowFactory().getSlot(), {});
    addCentred(picture, {0, 44, WIDTH, 90}, 0.9);
    onPaper(addLabel(title, FontStyle::WINDOW_TITLE_SMALL, {0, 8, WIDTH, 36}));
}

// Static because ShopSlot calls it for its base's arguments, before the object exists.
int ShopTile::packTitle(CurrencyType currency) {
    if (currency == CurrencyType::GOLD) return text::PackGold;
    return currency == CurrencyType::PREMIUM ? text::PackDiamonds : text::PackSupplies;
}

void ShopTile::showAmount(int amount) {
    onPaper(addLabel(concat('x', Utils::formatAmount(amount, context())), FontStyle::WINDOW_TITLE_SMALL,
                     {0, 132, WIDTH, 32}));
}

SkelButton* ShopTile::addGreenButton(const Caption& caption) {
    return addButton(SkelButton::GREEN, caption, BUTTON);
}

ShopSlot::ShopSlot(IContext& context, const Ref<PurchaseItem>& item)
    : ShopTile(context, packTitle(item->currencyType.value()), packIcon(item->currencyType.value(), item->amount)),
      _item(item) {
    showAmount(item->amount);
    SkelButton* buy =
        addGreenButton(item->loaded ? Caption(item->getPrice()) : text::Buy)->onTap(this, &ShopSlot::onTap);
    // The invisible square is the button's child, so a touch on it counts for the button. Moving
    // it back by BUTTON puts its corner on the tile's own.
    const auto wholeTile = makeRef<Quad>(240, 240);
    wholeTile->setAlpha(0);
    wholeTile->setPosition(Point{} - BUTTON);
    buy->addChild(wholeTile);
}

void ShopSlot::onTap() {
    // loaded is read at the tap and not remembered from the constructor. Until it is set, a tap
    // sends nothing.
    if (_item->loaded) dispatch<PurchaseEvent>(_item->productId);
}

}  // namespace skv
