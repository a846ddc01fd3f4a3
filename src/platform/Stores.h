#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

// Stand-ins for the purchase extensions of the phones' stores. They take no money, and answer on a later turn.
namespace platform {

class Loop;

using ProductIds = std::vector<std::string>;

// The player's standing with whichever store the device has.
struct StoreAccount {
    enum class Outcome { SUCCEED, FAIL, CANCEL };

    // Charges for the product if that is the outcome, and answers whether it did.
    bool pay(const std::string& productId);

    Outcome outcome = Outcome::SUCCEED;
    bool reachable = true;
    std::set<std::string> unavailable;
    // Paid for, and not yet handed over to the game.
    ProductIds undelivered;
};

struct StoreProduct {
    std::string id;
    std::string price;
    std::string title;
    std::string description;
    std::string currencyCode;
    std::string currencySymbol;
};

class StoreExtension {
public:
    StoreExtension(Loop& loop, StoreAccount& account) : _loop(loop), _account(account) {}

protected:
    Loop& _loop;
    StoreAccount& _account;
};

// A purchase stays in the player's inventory, and cannot be repeated, until it is consumed.
class PlayBilling : public StoreExtension {
public:
    using Done = std::function<void(bool succeeded)>;
    using StoreExtension::StoreExtension;

    void startService(std::function<void()> onReady);
    // Never answers when the store cannot be reached.
    void loadInventory(std::function<void(const ProductIds&)> onLoaded);
    void buy(const std::string& productId, Done done);
    void consume(const std::string& productId, Done done);

    bool supported = true;
};

// Purchases left over from an earlier run are delivered as soon as somebody listens.
class AmazonStore : public StoreExtension {
public:
    using OnPurchase = std::function<void(const std::string& sku, bool succeeded)>;
    using StoreExtension::StoreExtension;

    void listen(OnPurchase onPurchase);
    // Answers with the items found, of which there are none when the store cannot be reached.
    void loadItemData(const ProductIds& skus, std::function<void(const std::vector<StoreProduct>&)> onLoaded);
    void buy(const std::string& sku);

private:
    void deliver();

    OnPurchase _onPurchase;
};

// Everything is reported to the one status callback.
class AppStore : public StoreExtension {
public:
    enum class Status { RESPONSE, NO_RESPONSE, CONFIRMED, FINISHING, DENIED };
    using OnStatus = std::function<void(const std::string& productId, Status)>;
    using StoreExtension::StoreExtension;

    void listen(OnStatus onStatus) { _onStatus = std::move(onStatus); }
    void requestDescriptions(const ProductIds& ids);
    StoreProduct product(const std::string& id) const;
    // Answers whether the purchase started.
    bool buy(const std::string& productId, int quantity);
    void finishPending() { deliver(Status::FINISHING); }

private:
    void report(const std::string& productId, Status status);
    void deliver(Status status);

    OnStatus _onStatus;
};

struct Stores {
    explicit Stores(Loop& loop) : play(loop, account), amazon(loop, account), appStore(loop, account) {}

    StoreAccount account;
    PlayBilling play;
    AmazonStore amazon;
    AppStore appStore;
};

}  // namespace platform
