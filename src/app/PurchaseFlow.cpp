/*
 * Carries orders from the level and the shop windows to the store and settles what comes back. An
 * order dims the screen; its outcome arrives as an event, or at once if the store refuses, and
 * lifts the dimming either way. A bought item becomes currency or a promotion in the level. The
 * store's events are heard only after connect(), which needs the level and so must run before the
 * first order.
 */
#include "app/PurchaseFlow.h"

#include "app/CurrencyFlow.h"
#include "app/GameSaver.h"
#include "app/PanelRules.h"
#include "app/WindowRouter.h"
#include "data/records/PlayerState.h"
#include "enums/GameMode.h"
#include "enums/StatisticSource.h"
#include "events/NotEnoughFundsEvent.h"
#include "events/OnPurchasedEvent.h"
#include "events/PurchaseEvent.h"
#include "hud/TopPanel.h"
#include "popups/shop/CashShopWindow.h"
#include "popups/shop/NotEnoughFundsWindow.h"
#include "shelter/Level.h"
#include "shelter/production/ProductionFloor.h"
#include "shop/PurchaseItem.h"
#include "shop/PurchaseManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/Layers.h"
#include "ui/Throbber.h"
#include "ui/windows/WindowManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {

void PurchaseFlow::connect() {
    _game.level->addEventListener(SkelEvents::NOT_ENOUGH_FUNDS, this, &PurchaseFlow::onNotEnoughFunds);
    _game.level->addEventListener(SkelEvents::PURCHASE, this, &PurchaseFlow::onPurchase);
    PurchaseManager& store = _context.purchaseManager();
    store.addEventListener(SkelEvents::ON_PURCHASED, this, &PurchaseFlow::onItemPurchased);
    store.addEventListener(SkelEvents::ON_PURCHASE_FAILURE, this, &PurchaseFlow::onItemPurchaseFailure);
}

// Not before the basic tutorial is over: nothing is saved until then, and its steps count on an empty shelter.
void PurchaseFlow::finishPending() {
    if (_context.tutorialState().tutorialBasicCompleted) return _context.purchaseManager().finishPending();
    // The listener is this method itself, so the condition is tested again when it fires, and if
    // the basic part is still not completed it waits for the next time.
    _game.tutorialManager->addEventListenerOnce(Event::COMPLETE, this, &PurchaseFlow::finishPending);
}

void PurchaseFlow::tick(double elapsedMillis) {
    // There is no throbber until the first order has dimmed the screen.
    if (_purchaseBlendeThrobber) _purchaseBlendeThrobber->tick(elapsedMillis);
}

void PurchaseFlow::takeOrdersFrom(EventDispatcher& window) {
    window.addEventListener(SkelEvents::PURCHASE, this, &PurchaseFlow::onPurchase);
    // A window can report a failure of its own, which is then handled like one from the store.
    window.addEventListener(SkelEvents::ON_PURCHASE_FAILURE, this, &PurchaseFlow::onItemPurchaseFailure);
}

void PurchaseFlow::showCashShopWindow(CurrencyType focus) {
    _game.panel->showSlot(focus == CurrencyType::SOCIAL);
    const auto window = _context.windowManager().open<CashShopWindow>();
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &PurchaseFlow::onCashShopWindowDisposed);
    takeOrdersFrom(*window);
    _game.panel->listenTo(*window);
    // Filled only after the listeners are in place, so that nothing it sends meanwhile is missed.
    window->init(_context.purchaseManager().getProductsVisibleInShop(), focus);
}

void PurchaseFlow::onCashShopWindowDisposed() {
    const WindowManager& windows = _context.windowManager();
    // The window may still be found at this point; its listeners are then removed, so it can place
    // no more orders here.
    if (Window* shop = windows.getWindowByType(SkelWindows::CASH_SHOP_WINDOW)) {
        shop->removeListenersOf(this);
        shop->removeListenersOf(_game.panel);
    }
    _game.topPanel->enablePress();
    const ProductionFloor* floor = _game.level->getProductionFloor();
    // Puts back the slot that suits what lies beneath. With the production window up, only a
    // locked item on the floor calls for supplies; otherwise the tunnel does. A floor with nothing
    // locked therefore gets gold, even in tunnel mode.
    _game.panel->showSlot(windows.isWindowUpByType(SkelWindows::PRODUCTION_WINDOW)
                              ? floor && floor->hasLocked()
                              : _context.gameMode == GameMode::TUNNEL_MODE);
    if (windows.isWindowUpByType(SkelWindows::MENU_WINDOW) &&
        !windows.isWindowUpByType(SkelWindows::BUY_ELEVATOR_WINDOW)) {
        // Must follow showSlot(), which makes the panel visible in either case. The menu covers
        // the screen without it, unless the elevator window is up as well and needs the currency.
        _game.panel->hide();
    }
}

void PurchaseFlow::onNotEnoughFunds(NotEnoughFundsEvent& event) {
    showNotEnoughFunds(event.currency(), event.cost());
}

void PurchaseFlow::showNotEnoughFunds(CurrencyType currency, int cost) {
    const auto window = _context.windowManager().open<NotEnoughFundsWindow>();
    window->init(currency, cost);
    takeOrdersFrom(*window);
    _game.windows->serve(*window);
}

void PurchaseFlow::onPurchase(PurchaseEvent& event) {
    // Comes before the order, since a refusal is handled at once and its undim() must find the
    // screen already dimmed.
    dim();
    if (!_context.purchaseManager().purchase(event.productId(), event.quantity())) onItemPurchaseFailure();
}

void PurchaseFlow::onItemPurchased(OnPurchasedEvent& event) {
    PurchaseItem& item = *event.item();
    // The exchange sets the flag and returns its old value, so the conversion is reported for the
    // first purchase only.
    if (!std::exchange(_context.playerState().boughtIap, true)) {
        _context.zentraIntegrationManager().report(ZentraStatisticsEvents::CONVERTED,
                                                   concat(_game.level->levelInFloors()), std::nullopt, item.productId);
    }
    undim();
    if (item.currencyType) {
        _game.currencies->change(*item.currencyType, item.amount, StatisticSource::MONEY);
    } else {
        // An item without a currency is a promotion. Its empty currency also differs from diamonds
        // in the test below, so it is saved there.
        _game.level->buyPromotion(item);
    }
    // Money was paid, so it is saved whatever was bought. Diamonds have saved by themselves.
    if (item.currencyType != CurrencyType::PREMIUM) _game.saver->save();
}

void PurchaseFlow::onItemPurchaseFailure() {
    // May run with no order dimmed, when a window reports the failure, so undim() has to allow for
    // that.
    undim();
    if (!_context.isAndroidDevice()) _context.hasInternetConnection();
}

void PurchaseFlow::dim() {
    const ScreenBounds screen = _context.bounds();
    // Built at the first order and kept for later ones; undim() only takes the quad off its layer,
    // so it is added anew each time.
    if (!_purchaseBlendeQuad) {
        _purchaseBlendeQuad = makeRef<Quad>(roundUp(screen.width), roundUp(screen.height));
        _purchaseBlendeThrobber = makeRef<Throbber>(_context, _purchaseBlendeQuad);
    }
    _purchaseBlendeQuad->setAlpha(0.5);
    _context.layers().addToLayer(_purchaseBlendeQuad, LayerId::TEXT);
    _purchaseBlendeQuad->setX(-_context.offset());
    const double scale = _context.scale();
    // Dividing by the scale turns the viewport into the quad's units: 1280 wide at a scale of 2 is
    // centred within 640.
    _purchaseBlendeThrobber->centreIn({0, 0, _context.viewportWidth() / scale, _context.viewportHeight() / scale});
    _purchaseBlendeThrobber->show();
    _purchaseBlendeThrobber->setDisplayIndex(_purchaseBlendeQuad->displayIndex());
}

void PurchaseFlow::undim() {
    if (!_purchaseBlendeQuad) return;
    _purchaseBlendeThrobber->hide();
    _context.layers().removeFromLayer(_purchaseBlendeQuad);
}

}  // namespace skv
