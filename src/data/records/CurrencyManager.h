/*
 * Holds three balances as plain fields and tells, by currency, how much there is and whether it
 * covers a price.
 */
#pragma once

#include "data/records/Record.h"
#include "enums/CurrencyType.h"

namespace skv {

// The player's balances.
class CurrencyManager final : public Record {
public:
    std::string_view alias() const override { return "CurrencyManager"; }
    void describe(Fields& fields) override;

    // Anything but GOLD and PREMIUM falls through to social.
    int resourceAmount(CurrencyType currency) const {
        return currency == CurrencyType::GOLD ? gold : currency == CurrencyType::PREMIUM ? premium : social;
    }
    // An exact balance suffices: 50 gold affords 50, not 51.
    bool canAfford(CurrencyType currency, int amount) const { return resourceAmount(currency) >= amount; }

    int gold = 0;
    // Diamonds.
    int premium = 0;
    // Supplies.
    int social = 0;
};

}  // namespace skv
