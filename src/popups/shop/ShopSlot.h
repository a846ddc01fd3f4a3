#pragma once

#include "shop/PurchaseItem.h"
#include "ui/SkelSprite.h"

namespace skv {

// The tile on which the shop's windows show something to buy: a title, a picture, an amount and a green button.
class ShopTile : public SkelSprite {
public:
    static constexpr double WIDTH = 239;

    ShopTile(IContext& context, const Caption& title, std::string_view picture);

    static int packTitle(CurrencyType currency);
    void showAmount(int amount);
    SkelButton* addGreenButton(const Caption& caption);
};

// One pack in the shop, which sends a PurchaseEvent for a tap anywhere on it.
class ShopSlot : public ShopTile {
public:
    ShopSlot(IContext& context, const Ref<PurchaseItem>& item);

    CurrencyType currencyType() const { return _item->currencyType.value(); }

private:
    void onTap();

    Ref<PurchaseItem> _item;
};

}  // namespace skv
