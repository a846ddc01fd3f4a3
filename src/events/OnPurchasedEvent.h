/*
 * Delivers the bought item itself under the fixed type ON_PURCHASED, whereas OnPurchaseFailure has
 * just the product id to offer.
 */
#pragma once

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class PurchaseItem;

// The store has confirmed a purchase.
class OnPurchasedEvent final : public Event {
public:
    explicit OnPurchasedEvent(const Ref<PurchaseItem>& item) : Event(SkelEvents::ON_PURCHASED), _item(item) {}

    const Ref<PurchaseItem>& item() const { return _item; }

private:
    Ref<PurchaseItem> _item;
};

}  // namespace skv
