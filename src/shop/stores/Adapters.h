#pragma once

#include "platform/Http.h"
#include "shop/stores/PaymentContext.h"

namespace skv {

// The desktop has no store: everything is priced at one dollar, and granted at once without payment.
class PaymentContextPc final : public PaymentContext {
public:
    using PaymentContext::PaymentContext;

    bool purchase(const std::string& productId, int quantity) override;

private:
    void requestDescriptions() override;
};

class PaymentContextIOS final : public PaymentContext {
public:
    explicit PaymentContextIOS(IContext& context);

    bool purchase(const std::string& productId, int quantity) override;
    void finishPending() override;

private:
    void requestDescriptions() override;
    void onStatus(const std::string& productId, platform::AppStore::Status status);
};

class PaymentContextAmazon final : public PaymentContext {
public:
    explicit PaymentContextAmazon(IContext& context);

    std::string getProdunctId(const std::string& id) const override { return platform::asciiLower(id); }
    // Asks once, whatever the network does.
    void loadProducts(const platform::ProductIds& ids) override;
    bool purchase(const std::string& productId, int quantity) override;

private:
    void requestDescriptions() override {}
    void onItemData(const platform::ProductIds& skus, const std::vector<platform::StoreProduct>& items);
};

// Google Play, with prices from the list on the static host. A purchase is confirmed as it is consumed.
class PaymentContextAndroidQuorral final : public PaymentContext {
public:
    explicit PaymentContextAndroidQuorral(IContext& context);

    std::string getProdunctId(const std::string& id) const override { return "air." + platform::asciiLower(id); }
    bool purchase(const std::string& productId, int quantity) override;

private:
    void requestDescriptions() override;
    void onPriceList(const platform::HttpResponse& response);
    void onServiceReady();
    void onInventory(const platform::ProductIds& owned);
    void onBought(const std::string& productId, bool paid);
    void consume(const std::string& productId, bool justPaid);
    void onConsumed(const std::string& productId, bool justPaid, bool consumed);
    void noteLeftover(const std::string& productId, bool leftOver);

    static constexpr const char* LEFTOVERS_FILE = "confirmed_purchases";

    bool _ready = false;
    // Confirmed although the store failed to consume them, and so still in the inventory. Kept across runs,
    // or the next start would confirm them again.
    platform::ProductIds _confirmedLeftovers;
};

}  // namespace skv
