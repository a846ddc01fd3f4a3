#pragma once

#include "enums/CurrencyType.h"
#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// Asks for an amount of currency at a price in money.
class BuyCurrencyEvent final : public Event {
public:
    BuyCurrencyEvent(EventType type, CurrencyType currency, double amount, double realPrice)
        : Event(type), _currency(currency), _amount(amount), _realPrice(realPrice) {}

    CurrencyType currency() const { return _currency; }
    double amount() const { return _amount; }
    double realPrice() const { return _realPrice; }

private:
    CurrencyType _currency;
    double _amount;
    double _realPrice;
};

}  // namespace skv
