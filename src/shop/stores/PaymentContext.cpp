/*
 * Shared part of the store adapters: it remembers which products to ask for, holds the request
 * back until the network is up, and turns the store's answers into events. loadProducts() and the
 * network listener meet in onlineStatus(), which calls the adapter's requestDescriptions(); the
 * adapter reports back through describe() and conclude().
 */
#include "shop/stores/PaymentContext.h"

#include "context/IContext.h"
#include "events/SkelEvents.h"
#include "platform/Platform.h"
#include "platform/UrlMonitor.h"

namespace skv {

using Level = StoreStatusEvent::Level;

PaymentContext::PaymentContext(IContext& context) : _context(context) {
    context.internetConnectionMonitor().addStatusListener(weakCall(this, &PaymentContext::onlineStatus));
}

void PaymentContext::loadProducts(const platform::ProductIds& ids) {
    _ids = ids;
    onlineStatus();
}

void PaymentContext::onlineStatus() {
    if (!_descriptionsLoaded && !_ids.empty() && _context.internetConnectionMonitor().available())
        requestDescriptions();
}

std::optional<platform::StoreProduct> PaymentContext::getProduct(const std::string& productId) const {
    const auto found = _products.find(productId);
    return found == _products.end() ? std::nullopt : std::optional(found->second);
}

// The first answer, even one without a product, stops onlineStatus() from asking again. The
// product is stored before the event goes out, so a listener can already read it with
// getProduct().
void PaymentContext::describe(const std::string& productId, const std::optional<platform::StoreProduct>& product) {
    _descriptionsLoaded = true;
    if (product) _products[productId] = *product;
    dispatch<StoreStatusEvent>(SkelEvents::DESCRIPTION_READY, productId,
                               product ? Level::RESPONSE : Level::NO_RESPONSE);
}

void PaymentContext::conclude(const std::string& productId, bool paid) {
    logInfo("purchase of", productId, paid ? "confirmed" : "denied");
    dispatch<StoreStatusEvent>(SkelEvents::PRODUCT_PURCHASED, productId, paid ? Level::CONFIRMED : Level::DENIED);
}

platform::Stores& PaymentContext::stores() const {
    return *_context.platform().stores;
}

}  // namespace skv
