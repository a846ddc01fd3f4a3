/*
 * Works out how much of a currency is missing and offers a pack for it beside a tile that leads to
 * the shop. The constructor builds the shop tile, and init adds the title and the pack tile.
 * offerPack then picks the pack and gives its tile an amount and a button. If there are no packs
 * yet, it runs once more when the purchase manager reports INIT.
 */
#include "popups/shop/NotEnoughFundsWindow.h"

#include "assets/SoundManager.h"
#include "data/records/CurrencyManager.h"
#include "enums/LanguageType.h"
#include "events/PurchaseEvent.h"
#include "events/WindowEvents.h"
#include "popups/shop/ShopSlot.h"
#include "shop/PurchaseManager.h"
#include "ui/StyledTextField.h"

namespace skv {
namespace {

struct Shortage {
    int nameText;
    std::string_view picture;
    // No smaller pack is offered.
    int leastPack;
};

Shortage shortageOf(CurrencyType currency) {
    if (currency == CurrencyType::GOLD) return {text::CurrencyGold, "shop_icons/gold_2", 13000};
    if (currency == CurrencyType::PREMIUM) return {text::CurrencyDiamonds, "shop_icons/diamonds_2", 30};
    // Any currency other than gold and diamonds ends up here.
    return {text::CurrencySupplies, "shop_icons/supplies_4", 280};
}

}  // namespace

NotEnoughFundsWindow::NotEnoughFundsWindow(IContext& context) : Window(context) {
    setOffset(3, 280);
    addBackground(Skin::GREY, 374);
    SkelButton* shop = addNew<ShopTile>({335, 110}, text::MorePacks, "diamonds_gold")->addGreenButton(text::GoToShop);
    shop->onTap(this, &NotEnoughFundsWindow::onShop);
    if (context.languageName() == LanguageType::ES_ES) {
        // The Spanish caption is set smaller to fit the button, and moved right to make up for the
        // lost width.
        shop->textField()->setScale(0.8);
        shop->textField()->setX(shop->textField()->x() + 22);
    }
    addCloseButton();
    playPopupSound();
}

void NotEnoughFundsWindow::init(CurrencyType currency, int cost) {
    _context.soundManager().holdAllSounds();
    _currency = currency;
    // Must be set before offerPack, which measures the packs against it.
    _shortfall = cost - _context.currencyManager().resourceAmount(currency);
    const Shortage shortage = shortageOf(currency);
    onPaper(addTitle(translate(text::NotEnoughFunds, translate(shortage.nameText))));
    _packTile = addNew<ShopTile>({65, 110}, ShopTile::packTitle(currency), shortage.picture);

    offerPack();
    // An empty `_pack` means that the list of packs was empty. Until INIT the tile has just its
    // title and picture.
    if (!_pack)
        _context.purchaseManager().addEventListenerOnce(SkelEvents::INIT, this, &NotEnoughFundsWindow::offerPack);
}

// The smallest pack that is large enough, or else the last.
void NotEnoughFundsWindow::offerPack() {
    const PurchaseManager& store = _context.purchaseManager();
    const auto packs = store.getProductsByCurrency(_currency);
    if (packs.empty()) return;
    // With a least pack of 30 and packs of 30, 80 and 200 diamonds, a shortfall of 5 takes the 30,
    // one of 50 takes the 80, and one of 500 falls back to the last in the list.
    const int needed = std::max(shortageOf(_currency).leastPack, _shortfall);
    for (const Ref<PurchaseItem>& pack : packs) {
        if (pack->amount >= needed && (!_pack || pack->amount < _pack->amount)) _pack = pack;
    }
    if (!_pack) _pack = packs.back();

    _packTile->showAmount(_pack->amount);
    // The price is shown once the store is ready and the pack is loaded; until then the button has
    // a general caption.
    _packTile->addGreenButton(store.inited() && _pack->loaded ? Caption(_pack->getPrice()) : text::Buy)
        ->onTap(this, &NotEnoughFundsWindow::onBuy);
}

// `_pack` is set by now, since the button that leads here is added after the choice. The window
// stays open in both cases.
void NotEnoughFundsWindow::onBuy() {
    if (_context.purchaseManager().inited()) return dispatch<PurchaseEvent>(_pack->productId);
    dispatch<NewWindowEvent>(SkelWindows::NO_CONNECTION_POPUP);
}

void NotEnoughFundsWindow::onShop() {
    dispatch<CashShopWindowEvent>(_currency);
    closeWindow();
}

void NotEnoughFundsWindow::closeWindow() {
    // INIT may still be awaited, and it must not call offerPack on a closed window.
    _context.purchaseManager().removeListenersOf(this);
    _context.soundManager().resumeHoldedSounds();
    Window::closeWindow();
}

}  // namespace skv
