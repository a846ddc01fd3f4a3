/*
 * Plays out purchases against a StoreAccount, posting the results to the loop rather than calling
 * back from inside the request. A successful pay() puts the product in `undelivered`, and what
 * empties that list sets the stores apart: PlayBilling waits for consume(), while AmazonStore and
 * AppStore hand the entries over through deliver(). Those two need their callback set with
 * listen() before they report anything.
 */
#include "platform/Stores.h"

#include <algorithm>
#include <utility>

#include "platform/Loop.h"

namespace platform {

bool StoreAccount::pay(const std::string& productId) {
    if (!reachable || outcome != Outcome::SUCCEED || unavailable.contains(productId)) return false;
    undelivered.push_back(productId);
    return true;
}

void PlayBilling::startService(std::function<void()> onReady) {
    _loop.post(std::move(onReady));
}

void PlayBilling::loadInventory(std::function<void(const ProductIds&)> onLoaded) {
    // The inventory is copied at the call, so a purchase made before the callback runs is not in
    // it.
    if (_account.reachable)
        _loop.post([onLoaded = std::move(onLoaded), owned = _account.undelivered] { onLoaded(owned); });
}

void PlayBilling::buy(const std::string& productId, Done done) {
    // The count comes first, so a product still waiting to be consumed is refused without being
    // paid for again.
    const bool paid = std::ranges::count(_account.undelivered, productId) == 0 && _account.pay(productId);
    _loop.post([done = std::move(done), paid] { done(paid); });
}

void PlayBilling::consume(const std::string& productId, Done done) {
    _loop.post([this, productId, done = std::move(done)] {
        // Looks at the account when the posted call runs, not when consume() was called. Consuming
        // one purchase twice gives true, then false.
        done(_account.reachable && std::erase(_account.undelivered, productId) > 0);
    });
}

void AmazonStore::listen(OnPurchase onPurchase) {
    _onPurchase = std::move(onPurchase);
    deliver();
}

void AmazonStore::loadItemData(const ProductIds& skus, std::function<void(const std::vector<StoreProduct>&)> onLoaded) {
    std::vector<StoreProduct> items;
    for (const std::string& sku : skus) {
        if (_account.reachable && !_account.unavailable.contains(sku)) items.push_back({sku, "$0.99", sku, sku});
    }
    _loop.post([onLoaded = std::move(onLoaded), items] { onLoaded(items); });
}

void AmazonStore::buy(const std::string& sku) {
    if (_account.pay(sku)) return deliver();
    _loop.post([this, sku] { _onPurchase(sku, false); });
}

void AmazonStore::deliver() {
    _loop.post([this] {
        // The list is emptied before the callbacks run, so a purchase made inside one waits for
        // its own delivery, and a second posted delivery has nothing to repeat.
        for (const std::string& sku : std::exchange(_account.undelivered, {})) _onPurchase(sku, true);
    });
}

void AppStore::requestDescriptions(const ProductIds& ids) {
    for (const std::string& id : ids) {
        report(id, _account.reachable && !_account.unavailable.contains(id) ? Status::RESPONSE : Status::NO_RESPONSE);
    }
}

StoreProduct AppStore::product(const std::string& id) const {
    return {id, "0.99", id, id, "USD", "$"};
}

bool AppStore::buy(const std::string& productId, int quantity) {
    if (!_account.reachable) return false;
    for (int i = 0; i < quantity; ++i) {
        // With a quantity of 3 and the outcome FAIL this reports DENIED three times, and buy()
        // still returns true because the store was reached.
        if (!_account.pay(productId)) report(productId, Status::DENIED);
    }
    deliver(Status::CONFIRMED);
    return true;
}

void AppStore::report(const std::string& productId, Status status) {
    _loop.post([this, productId, status] { _onStatus(productId, status); });
}

void AppStore::deliver(Status status) {
    _loop.post([this, status] {
        for (const std::string& id : std::exchange(_account.undelivered, {})) _onStatus(id, status);
    });
}

}  // namespace platform
