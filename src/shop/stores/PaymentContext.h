#pragma once

#include <map>
#include <optional>
#include <string>

#include "enums/Prelude.h"
#include "platform/Stores.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

class IContext;

// A store's answer about one product: DESCRIPTION_READY or PRODUCT_PURCHASED.
class StoreStatusEvent final : public Event {
public:
    enum class Level { RESPONSE, NO_RESPONSE, CONFIRMED, DENIED };

    StoreStatusEvent(EventType type, std::string code, Level level)
        : Event(type), code(std::move(code)), level(level) {}

    // The store's id of the product.
    const std::string code;
    const Level level;
};

// The base of the adapters between the purchase manager and one store.
class PaymentContext : public EventDispatcher {
public:
    explicit PaymentContext(IContext& context);

    virtual std::string getProdunctId(const std::string& id) const { return id; }
    // Has the store describe the products, now or as soon as the network is there.
    virtual void loadProducts(const platform::ProductIds& ids);
    std::optional<platform::StoreProduct> getProduct(const std::string& productId) const;
    // Answers whether the purchase started.
    virtual bool purchase(const std::string& productId, int quantity) = 0;
    virtual void finishPending() {}

protected:
    virtual void requestDescriptions() = 0;
    // Answers for one product, which the store may not know.
    void describe(const std::string& productId, const std::optional<platform::StoreProduct>& product);
    void conclude(const std::string& productId, bool paid);
    platform::Stores& stores() const;

    IContext& _context;
    platform::ProductIds _ids;

private:
    void onlineStatus();

    std::map<std::string, platform::StoreProduct> _products;
    bool _descriptionsLoaded = false;
};

}  // namespace skv
