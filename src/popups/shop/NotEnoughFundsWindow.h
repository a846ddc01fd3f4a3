#pragma once

#include "shop/PurchaseItem.h"
#include "ui/windows/Window.h"

namespace skv {

class ShopTile;

// Says which currency is lacking, offers a pack that covers it, and leads to the shop. Sends PURCHASE and NEW_WINDOW.
class NotEnoughFundsWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::NOT_ENOUGH_FUNDS_WINDOW;

    explicit NotEnoughFundsWindow(IContext& context);

    void init(CurrencyType currency, int cost);
    void closeWindow() override;

    CurrencyType currency() const { return _currency; }

private:
    void offerPack();
    void onBuy();
    void onShop();

    CurrencyType _currency{};
    int _shortfall = 0;
    Ref<ShopTile> _packTile;
    Ref<PurchaseItem> _pack;
};

}  // namespace skv
