/*
 * Turns the shop's rows into products with prices, and the store's answers into events. Setup runs
 * from init through onShopItems, which asks the store for descriptions, to onDescription, which
 * crosses each answer off in _undescribed. A confirmed purchase goes from onOutcome into the queue
 * _confirmed, which creditConfirmed empties once finishPending has been called and the products
 * are listed. Call init before finishPending, which uses the store that init picks.
 */
#include "shop/PurchaseManager.h"

#include <ctime>

#include "context/IContext.h"
#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "events/OnPurchaseFailure.h"
#include "events/OnPurchasedEvent.h"
#include "lang/Language.h"
#include "lang/Texts.h"
#include "platform/Device.h"
#include "platform/DeviceExtension.h"
#include "platform/Platform.h"
#include "platform/UrlMonitor.h"
#include "shop/stores/Adapters.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

using Level = StoreStatusEvent::Level;

std::string utcDateAndTime(platform::Millis epochMillis) {
    const std::time_t seconds = epochMillis / 1000;
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    char text[32];
    return {text, std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S UTC", &calendar)};
}

bool mentions(std::string_view text, std::string_view word) {
    return text.find(word) != text.npos;
}

// Looks up the row's own product name, without the application id in front. A name that is not in
// the table costs 0, so its purchase adds nothing to the player's total.
double usdPrice(std::string_view productId) {
    static const std::map<std::string_view, double> PRICES = {{"DiamondPack1", 1.99},
                                                              {"GoldPack1", 1.99},
                                                              {"SupplyPack1", 1.99},
                                                              {"DiamondPack2", 4.99},
                                                              {"GoldPack2", 4.99},
                                                              {"SupplyPack2", 4.99},
                                                              {"DiamondPack3", 9.99},
                                                              {"GoldPack3", 9.99},
                                                              {"SupplyPack3", 9.99},
                                                              {"DiamondPack4", 14.99},
                                                              {"GoldPack4", 14.99},
                                                              {"SupplyPack4", 14.99},
                                                              {"DiamondPack5", 19.99},
                                                              {"GoldPack5", 19.99},
                                                              {"SupplyPack5", 49.99},
                                                              {"DiamondPack6", 49.99},
                                                              {"GoldPack6", 49.99},
                                                              {"SupplyPack6", 99.99},
                                                              {"DiamondPack7", 99.99},
                                                              {"GoldPack7", 99.99},
                                                              {"KeeplingFamily", 1.99},
                                                              {"PromotionCurrency", 4.99},
                                                              {"PromotionFloorCurrency", 4.99}};
    const auto found = PRICES.find(productId);
    if (found != PRICES.end()) return found->second;
    logInfo("no dollar price for", productId);
    return 0;
}

// Rounds to whole cents first, because 19.99 * 100 can land just below 1999 and cutting it off
// would lose a cent. 5.05 becomes 505 cents, then 5, 0 and 5, so the zero in the middle is kept.
std::string withTwoDecimals(double dollars) {
    const auto cents = roundNearest<std::int64_t>(dollars * 100);
    return concat(cents / 100, '.', cents / 10 % 10, cents % 10);
}

// The Amazon build runs on Android too, so it is told apart only after the manufacturer test.
// Whatever mentions neither iOS nor Android gets the PC store.
Ref<PaymentContext> storeOfTheBuild(IContext& context) {
    const std::string& manufacturer = context.platform().device->manufacturer;
    if (mentions(manufacturer, "iOS")) return makeRef<PaymentContextIOS>(context);
    if (!mentions(manufacturer, "Android")) return makeRef<PaymentContextPc>(context);
    if (context.isAmazonBuild()) return makeRef<PaymentContextAmazon>(context);
    return makeRef<PaymentContextAndroidQuorral>(context);
}

// Works on its own copy of the list, so filtering leaves _products whole. The copy shares the
// items themselves and keeps their order.
template <class Test>
PurchaseManager::Items select(PurchaseManager::Items items, Test test) {
    std::erase_if(items, [&](const PurchaseItem* item) { return !test(*item); });
    return items;
}

// The plain pointer outlives the filtered list it comes from, because _products still holds a
// reference to the item.
PurchaseItem* first(const PurchaseManager::Items& items) {
    return items.empty() ? nullptr : items.front().get();
}

}  // namespace

// The purchase log is a part of the game's own.
template <class... Values>
void PurchaseManager::logPurchase(const Values&... values) const {
    if (_logging) logInfo("purchase log:", values...);
}

void PurchaseManager::init(bool withLogger) {
    if (withLogger) _logging = true;
    // A second store would bring a second set of listeners and list the products twice, so a
    // repeated call ends here.
    if (_store) return;
    logPurchase("opened", utcDateAndTime(_context.now()));
    _store = storeOfTheBuild(_context);
    _store->addEventListener(SkelEvents::DESCRIPTION_READY, this, &PurchaseManager::onDescription);
    _store->addEventListener(SkelEvents::PRODUCT_PURCHASED, this, &PurchaseManager::onOutcome);
    _context.content().getShopItems()->then(this, &PurchaseManager::onShopItems);
}

void PurchaseManager::onShopItems(const std::vector<ShopItemRow>& rows) {
    std::vector<std::string> ids;
    for (const ShopItemRow& row : rows) {
        PurchaseItem& item = *_products.emplace_back(makeRef<PurchaseItem>());
        item.id = row.id;
        item.productId = _store->getProdunctId(concat(_context.applicationId(), '.', row.productId));
        item.currencyType = row.currencyType;
        item.amount = row.value;
        item.visibleInShop = row.visibleInShop;
        item.usdPrice = usdPrice(row.productId);
        ids.push_back(item.productId);
    }
    // Filled before the store is asked, since onDescription ignores an id that is not in this set
    // and an answer may come before loadProducts returns.
    _undescribed = {ids.begin(), ids.end()};
    // With no products no description will ever arrive to set _inited, so INIT is sent from here.
    if (ids.empty()) {
        _inited = true;
        return dispatch(SkelEvents::INIT);
    }
    logPurchase("asks the store to describe", count(ids), "products");
    _store->loadProducts(ids);
    // A purchase may have been confirmed before the rows arrived, when creditConfirmed had no
    // products to match it with.
    creditConfirmed();
}

void PurchaseManager::onDescription(StoreStatusEvent& event) {
    // Only the first answer for a listed product counts. A repeated or unknown one stops here, so
    // INIT is not sent again.
    if (!_undescribed.erase(event.code)) return;
    if (const auto described = event.level == Level::RESPONSE ? _store->getProduct(event.code) : std::nullopt) {
        // The lookup finds an item, as the ids in _undescribed were taken from _products.
        PurchaseItem& item = *getProductByProductId(event.code);
        item.price = described->price;
        item.title = described->title;
        item.description = described->description;
        item.currencyCode = described->currencyCode;
        // Keeps only a symbol found in this list. For any other, such as "kr", the field stays
        // empty and getPrice writes the code after the price, as in "20 SEK".
        if (mentions("$£€¥", described->currencySymbol)) item.currencySymbol = described->currencySymbol;
        item.loaded = true;
        logPurchase("described", event.code, item.price, item.currencyCode);
    } else {
        logPurchase("no description of", event.code);
        dispatch<OnPurchaseFailure>(event.code, true);
    }
    // A product without a description counts as answered too. Of three products with one refused,
    // INIT still follows the third answer, and the refused one keeps loaded at false.
    _inited = _undescribed.empty();
    if (_inited) dispatch(SkelEvents::INIT);
}

void PurchaseManager::finishPending() {
    // Set before the store is called, so that a purchase it confirms during the call can be
    // credited at once.
    _canCredit = true;
    _store->finishPending();
    creditConfirmed();
}

PurchaseManager::Items PurchaseManager::getProductsVisibleInShop() const {
    return select(_products, [](const PurchaseItem& item) { return item.visibleInShop; });
}

// A product without a currency, such as the pack of an offer, matches none.
PurchaseManager::Items PurchaseManager::getProductsByCurrency(CurrencyType currency) const {
    return select(_products, [&](const PurchaseItem& item) { return item.currencyType == currency; });
}

PurchaseItem* PurchaseManager::getProductById(int id) const {
    return first(select(_products, [&](const PurchaseItem& item) { return item.id == id; }));
}

PurchaseItem* PurchaseManager::getProductByProductId(std::string_view productId) const {
    const std::string wanted = platform::asciiLower(productId);
    return first(
        select(_products, [&](const PurchaseItem& item) { return platform::asciiLower(item.productId) == wanted; }));
}

bool PurchaseManager::purchase(const std::string& productId, int quantity) {
    if (!_inited) {
        logPurchase("error: refused, as the store has not described every product yet:", productId);
        return false;
    }
    const std::string name = reportName(productId);
    // Counts the attempt before the store is asked, so one that the store does not start is
    // reported as well.
    _context.zentraIntegrationManager().report(ZentraStatisticsEvents::BUY_ATTEMPT, name, std::nullopt,
                                               ZentraStatisticsTypes::TRUE);
    _context.statistics().sendInterfaceClick(name + "@CashShopWindow", {{"source", name}});
    const bool started = _store->purchase(productId, quantity);
    logPurchase(started ? "started" : "not started by the store:", productId);
    return started;
}

void PurchaseManager::onOutcome(StoreStatusEvent& event) {
    // Every level but CONFIRMED is a failure. The flag sent with it is true when the monitor finds
    // no connection.
    if (event.level != Level::CONFIRMED) {
        return dispatch<OnPurchaseFailure>(event.code, !_context.internetConnectionMonitor().available());
    }
    logPurchase("confirmed", event.code);
    if (platform::DeviceExtension& device = *_context.platform().deviceExtension; device.isSupported()) {
        const Language& texts = _context.language();
        device.showDialog({texts.getText(text::PurchaseConfirmedTitle), texts.getText(text::PurchaseConfirmedMessage),
                           texts.getText(text::Ok)});
    }
    // Goes through the queue even when it can be credited right away, so early and late
    // confirmations take the same path.
    _confirmed.push_back(event.code);
    creditConfirmed();
}

void PurchaseManager::creditConfirmed() {
    if (!_canCredit || _products.empty()) return;
    // Empties the queue before the loop. A listener that sets off another confirmation then adds
    // to the fresh queue, and neither disturbs this loop nor gets an earlier purchase credited
    // twice.
    for (const std::string& productId : std::exchange(_confirmed, {})) {
        PurchaseItem* item = getProductByProductId(productId);
        if (!item) continue;
        // Reported before the listeners run, so the statistics hold the offer's contents and the
        // floor count as they were before any listener changes them.
        reportPurchase(*item);
        dispatch<OnPurchasedEvent>(item);
    }
}

void PurchaseManager::reportPurchase(const PurchaseItem& item) {
    const std::string name = reportName(item.productId);
    ZentraIntegrationManager& publisher = _context.zentraIntegrationManager();
    publisher.report(ZentraStatisticsEvents::BUY_SUCCESS, name, std::nullopt, ZentraStatisticsTypes::TRUE);
    publisher.report(ZentraStatisticsEvents::IN_APP_PURCHSE, item.productId);
    // Adds the price to the player's running total and sends the new total, not the single price:
    // 1.99 followed by 4.99 sends "6.98".
    publisher.report(ZentraStatisticsEvents::SPENT_DOLLARS,
                     withTwoDecimals(_context.playerState().summaryCash += item.usdPrice));

    const auto sendPayment = [&](std::string_view currency, int amount, const StatValue& cost) {
        _context.statistics().sendPaymentStatistics(
            name, 0, currency, amount, 0,
            {{"promotion", item.promotion ? 1 : 0}, {"cost", cost}, {"level", _context.floorsCount}});
    };
    // An offer sends one payment for each currency it gives. Only the diamonds carry the price, so
    // an offer of diamonds and gold does not count its cost twice.
    if (item.promotion) {
        if (item.promotionDiamonds) sendPayment(toString(CurrencyType::PREMIUM), item.promotionDiamonds, item.price);
        if (item.promotionGold) sendPayment(toString(CurrencyType::GOLD), item.promotionGold, 0);
        if (item.promotionSupply) sendPayment(toString(CurrencyType::SOCIAL), item.promotionSupply, 0);
    } else if (!mentions(platform::asciiLower(name), "family")) {  // the level reports the family as it moves in
        sendPayment(purchasedProductType(item.productId), item.amount, item.price);
    }
}

// With the application id "app.demo", "app.demo.GoldPack1" becomes "GoldPack1". An id without that
// prefix comes back unchanged.
std::string PurchaseManager::reportName(std::string_view productId) const {
    const std::string prefix = _context.applicationId() + '.';
    std::string name(productId);
    if (const auto at = name.find(prefix); at != name.npos) name.erase(at, prefix.size());
    return name;
}

// Goes by words in the id, in any case, and the first match wins. "GoldPack1" gives GOLD and
// "KeeplingFamily" gives "money", while "PromotionCurrency" matches nothing and falls through to
// PREMIUM.
std::string PurchaseManager::purchasedProductType(std::string_view productId) {
    const std::string id = platform::asciiLower(productId);
    if (mentions(id, "diamond")) return toString(CurrencyType::PREMIUM);
    if (mentions(id, "gold")) return toString(CurrencyType::GOLD);
    if (mentions(id, "supply")) return toString(CurrencyType::SOCIAL);
    return mentions(id, "family") ? "money" : toString(CurrencyType::PREMIUM);
}

}  // namespace skv
