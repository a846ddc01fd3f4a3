#pragma once

#include <optional>
#include <string>

#include "enums/CurrencyType.h"
#include "enums/Prelude.h"

namespace skv {

// One product of the shop.
class PurchaseItem final : public RefCounted {
public:
    // As it is shown on a button.
    std::string getPrice() const {
        return currencySymbol.empty() ? concat(price, ' ', currencyCode) : currencySymbol + price;
    }

    // The row of the table PremiumShop.
    int id = 0;
    // The store's id.
    std::string productId;
    // None for the pack of an offer.
    std::optional<CurrencyType> currencyType;
    int amount = 0;
    bool visibleInShop = false;
    double usdPrice = 0;

    // What the store says of it, once `loaded`.
    bool loaded = false;
    std::string title;
    std::string description;
    std::string price = "0";
    std::string currencyCode;
    std::string currencySymbol;

    // What it gives as a timed offer, for the statistics.
    bool promotion = false;
    int promotionGold = 0;
    int promotionSupply = 0;
    int promotionDiamonds = 0;
};

}  // namespace skv
