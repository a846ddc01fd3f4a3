#pragma once

#include "enums/CurrencyType.h"
#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// The player cannot pay.
class NotEnoughFundsEvent final : public Event {
public:
    NotEnoughFundsEvent(EventType type, CurrencyType currency, int cost)
        : Event(type), _currency(currency), _cost(cost) {}

    CurrencyType currency() const { return _currency; }
    // The whole price, not what is lacking.
    int cost() const { return _cost; }

private:
    CurrencyType _currency;
    int _cost;
};

}  // namespace skv
