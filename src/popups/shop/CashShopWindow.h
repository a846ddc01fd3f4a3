#pragma once

#include <vector>

#include "shop/PurchaseItem.h"
#include "ui/windows/Window.h"

namespace skv {

class ScrollContainer;
class ShopSlot;

// The shop: a list of currency packs, two to a row. It sends PURCHASE, and asks for the supplies slot on the panel
// while supplies are in view.
class CashShopWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::CASH_SHOP_WINDOW;

    explicit CashShopWindow(IContext& context);

    // Opens the list at the first pack of the currency.
    void init(const std::vector<Ref<PurchaseItem>>& items, CurrencyType focusCurrency);
    void tick(double elapsedMillis) override;
    void closeWindow() override;

private:
    Ref<ScrollContainer> _list;
    std::vector<Ref<ShopSlot>> _slots;
    bool _showsSupplies = false;
};

}  // namespace skv
