#pragma once

#include "app/Game.h"
#include "enums/CurrencyType.h"
#include "vantor/display/Quad.h"

namespace skv {

class NotEnoughFundsEvent;
class OnPurchasedEvent;
class PurchaseEvent;
class Throbber;

// Buying from the store: the shop's windows, the dimmer while the store is at work, and crediting what was bought.
class PurchaseFlow : public GameConcern {
public:
    using GameConcern::GameConcern;

    void connect();
    // Credits what was paid for in an earlier run.
    void finishPending();
    void tick(double elapsedMillis);
    void showCashShopWindow(CurrencyType focus);
    void showNotEnoughFunds(CurrencyType currency, int cost);

private:
    void takeOrdersFrom(EventDispatcher& window);
    void onCashShopWindowDisposed();
    void onNotEnoughFunds(NotEnoughFundsEvent& event);
    void onPurchase(PurchaseEvent& event);
    void onItemPurchased(OnPurchasedEvent& event);
    void onItemPurchaseFailure();
    void dim();
    void undim();

    Ref<Quad> _purchaseBlendeQuad;
    Ref<Throbber> _purchaseBlendeThrobber;
};

}  // namespace skv
