#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "events/SkelEvents.h"
#include "shop/PurchaseItem.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

class IContext;
class PaymentContext;
class StoreStatusEvent;

struct ShopItemRow;

// The one way to buy from the store of the build. It credits nothing itself: it sends ON_PURCHASED or
// ON_PURCHASE_FAILURE, and INIT once every product has been answered for.
class PurchaseManager : public EventDispatcher {
public:
    using Items = std::vector<Ref<PurchaseItem>>;

    explicit PurchaseManager(IContext& context) : _context(context) {}

    // Picks the store, lists the products and asks the store to describe them. Without the log, nothing that follows
    // is written to it; a later call can only start the log.
    void init(bool withLogger = true);
    bool inited() const { return _inited; }
    // The game can credit purchases from now on: hands over those that were waiting, here or in the store.
    void finishPending();

    Items getProductsVisibleInShop() const;
    Items getProductsByCurrency(CurrencyType currency) const;
    PurchaseItem* getProductById(int id) const;
    // Whatever the letters' case.
    PurchaseItem* getProductByProductId(std::string_view productId) const;

    // False when the purchase did not start, in which case no event follows.
    bool purchase(const std::string& productId, int quantity = 1);

    // What the reports and the payment statistics call a product, and its currency.
    std::string reportName(std::string_view productId) const;
    static std::string purchasedProductType(std::string_view productId);

private:
    void onShopItems(const std::vector<ShopItemRow>& rows);
    void onDescription(StoreStatusEvent& event);
    void onOutcome(StoreStatusEvent& event);
    void creditConfirmed();
    void reportPurchase(const PurchaseItem& item);
    template <class... Values>
    void logPurchase(const Values&... values) const;

    IContext& _context;
    Ref<PaymentContext> _store;
    Items _products;
    std::set<std::string> _undescribed;
    std::vector<std::string> _confirmed;
    bool _inited = false;
    bool _canCredit = false;
    bool _logging = false;
};

}  // namespace skv
