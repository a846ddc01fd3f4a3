/*
 * Tells listeners which product failed and whether a broken connection was involved, under one
 * fixed type.
 */
#pragma once

#include <string>

#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// A store purchase did not go through.
class OnPurchaseFailure final : public Event {
public:
    // The id is copied into a string, so the caller's text need not outlive this call.
    OnPurchaseFailure(std::string_view productId, bool connectionBroken)
        : Event(SkelEvents::ON_PURCHASE_FAILURE), _productId(productId), _connectionBroken(connectionBroken) {}

    const std::string& productId() const { return _productId; }
    bool connectionBroken() const { return _connectionBroken; }

private:
    std::string _productId;
    bool _connectionBroken;
};

}  // namespace skv
