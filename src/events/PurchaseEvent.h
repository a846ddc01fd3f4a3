#pragma once

#include <string>

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// Asks for a product to be bought from the store.
class PurchaseEvent final : public Event {
public:
    explicit PurchaseEvent(std::string_view productId, int quantity = 1)
        : Event(SkelEvents::PURCHASE), _productId(productId), _quantity(quantity) {}

    const std::string& productId() const { return _productId; }
    int quantity() const { return _quantity; }

private:
    std::string _productId;
    int _quantity;
};

}  // namespace skv
