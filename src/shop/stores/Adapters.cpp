/*
 * Connects the stores to the shared payment context: product details go to describe, and the
 * outcome of a purchase goes to conclude. The PC adapter answers by itself, while the iOS and
 * Amazon ones pass on what their store reports. The Android one also has to consume what was
 * bought, and keeps a file of purchases that were confirmed but not consumed, so that a later
 * session does not credit them again.
 */
#include "shop/stores/Adapters.h"

#include "com/ririvevizevoz/utils/Utils.h"
#include "context/Config.h"
#include "context/IContext.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "shop/stores/GoogleCSV.h"
#include "vantor/Lists.h"

namespace skv {

using platform::ProductIds;
using platform::StoreProduct;

void PaymentContextPc::requestDescriptions() {
    for (const std::string& id : _ids) {
        describe(id, StoreProduct{.price = "1", .title = "No title", .currencyCode = "USD", .currencySymbol = "$"});
    }
}

// Concludes as paid before it returns, so the outcome can reach the listeners ahead of the
// caller's own next step.
bool PaymentContextPc::purchase(const std::string& productId, int) {
    conclude(productId, true);
    return true;
}

PaymentContextIOS::PaymentContextIOS(IContext& context) : PaymentContext(context) {
    stores().appStore.listen(weakCall(this, &PaymentContextIOS::onStatus));
}

void PaymentContextIOS::requestDescriptions() {
    stores().appStore.requestDescriptions(_ids);
}

bool PaymentContextIOS::purchase(const std::string& productId, int quantity) {
    return stores().appStore.buy(productId, quantity);
}

void PaymentContextIOS::finishPending() {
    stores().appStore.finishPending();
}

void PaymentContextIOS::onStatus(const std::string& productId, platform::AppStore::Status status) {
    using Status = platform::AppStore::Status;
    if (status == Status::RESPONSE) return describe(productId, stores().appStore.product(productId));
    if (status == Status::NO_RESPONSE) return describe(productId, std::nullopt);
    // Whatever is not DENIED counts as paid here, so a status added to the enum would confirm a
    // purchase unless it is handled above.
    conclude(productId, status != Status::DENIED);
}

PaymentContextAmazon::PaymentContextAmazon(IContext& context) : PaymentContext(context) {
    stores().amazon.listen(weakCall(this, &PaymentContextAmazon::conclude));
}

void PaymentContextAmazon::loadProducts(const ProductIds& ids) {
    // The ids travel with the callback, so that onItemData can tell which of them the store left
    // out.
    stores().amazon.loadItemData(ids, weakCall(this, &PaymentContextAmazon::onItemData, ids));
}

void PaymentContextAmazon::onItemData(const ProductIds& skus, const std::vector<StoreProduct>& items) {
    for (const StoreProduct& item : items) describe(item.id, item);
    for (const std::string& sku : skus) {
        // Asked for A, B and C and given A and C, this answers for B with no product. Without it
        // the manager would wait for B and not send INIT.
        if (!getProduct(sku)) describe(sku, std::nullopt);
    }
}

bool PaymentContextAmazon::purchase(const std::string& productId, int) {
    stores().amazon.buy(productId);
    return true;
}

PaymentContextAndroidQuorral::PaymentContextAndroidQuorral(IContext& context) : PaymentContext(context) {
    // Read before the service starts, because onConsumed checks this list for the items found in
    // the inventory.
    if (const auto stored = context.platform().files->read(platform::Folder::STORAGE, LEFTOVERS_FILE)) {
        _confirmedLeftovers = platform::split(*stored, "\n");
    }
    if (stores().play.supported) {
        stores().play.startService(weakCall(this, &PaymentContextAndroidQuorral::onServiceReady));
    } else {
        logInfo("billing is not supported on this device");
    }
}

void PaymentContextAndroidQuorral::requestDescriptions() {
    const std::string address = _context.getConfigParam(Config::GIFT_CODE).value_or("") + "/products.csv";
    _context.platform().http->send(platform::HttpRequest::get(address),
                                   weakCall(this, &PaymentContextAndroidQuorral::onPriceList));
}

void PaymentContextAndroidQuorral::onPriceList(const platform::HttpResponse& response) {
    if (!response.ok()) return;
    const GoogleCSV list(response.body);
    const platform::Platform& device = _context.platform();
    // The first product decides for the whole list: if it has no price for the device's country,
    // all products take the US price and the dollar sign. This needs at least one id.
    const bool local = list.price(_ids.front(), native::Utils::getCountry(device)).has_value();
    const std::string country = local ? native::Utils::getCountry(device) : "US";

    for (const std::string& id : _ids) {
        std::optional<StoreProduct> product;
        if (const auto price = list.price(id, country)) {
            product = {.price = concat(*price),
                       .title = list.getProduct(id)->title,
                       .currencyCode = native::Utils::getCurrencyCode(device),
                       .currencySymbol = local ? native::Utils::getCurrencySymbol(device) : "$"};
        }
        describe(id, product);
    }
}

void PaymentContextAndroidQuorral::onServiceReady() {
    stores().play.loadInventory(weakCall(this, &PaymentContextAndroidQuorral::onInventory));
}

void PaymentContextAndroidQuorral::onInventory(const ProductIds& owned) {
    // Items still owned at the start come from earlier purchases, so they are passed on as not
    // just paid.
    for (const std::string& productId : owned) consume(productId, false);
    _ready = true;
}

bool PaymentContextAndroidQuorral::purchase(const std::string& productId, int) {
    if (_ready) stores().play.buy(productId, weakCall(this, &PaymentContextAndroidQuorral::onBought, productId));
    return _ready;
}

// A purchase also fails when the item is still owned from before, so it is consumed either way.
void PaymentContextAndroidQuorral::onBought(const std::string& productId, bool paid) {
    consume(productId, paid);
    // A paid purchase is concluded in onConsumed instead, once the store has answered the
    // consumption.
    if (!paid) conclude(productId, false);
}

void PaymentContextAndroidQuorral::consume(const std::string& productId, bool justPaid) {
    stores().play.consume(productId, weakCall(this, &PaymentContextAndroidQuorral::onConsumed, productId, justPaid));
}

void PaymentContextAndroidQuorral::onConsumed(const std::string& productId, bool justPaid, bool consumed) {
    // An old item that could not be consumed stays owned and is left for another try, without any
    // credit.
    if (!justPaid && !consumed) return;
    // Read before noteLeftover changes the list. A purchase that is paid but not consumed is
    // credited now and noted. When a later session consumes it, it is found here, taken off the
    // list and not credited again.
    const bool confirmed = !justPaid && contains(_confirmedLeftovers, productId);
    noteLeftover(productId, !consumed);
    if (!confirmed) conclude(productId, true);
}

void PaymentContextAndroidQuorral::noteLeftover(const std::string& productId, bool leftOver) {
    // The erase runs first and takes out every copy, so an id is listed at most once. The file is
    // left alone when the id was not listed and is not to be added.
    if (std::erase(_confirmedLeftovers, productId) == 0 && !leftOver) return;
    if (leftOver) _confirmedLeftovers.push_back(productId);
    _context.platform().files->write(LEFTOVERS_FILE, platform::join(_confirmedLeftovers, "\n"));
}

}  // namespace skv
