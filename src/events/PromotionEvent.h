#pragma once

#include <vector>

#include "enums/FloorType.h"
#include "enums/Prelude.h"
#include "enums/PromotionTypes.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class Keepling;

// What one offer gives. The fields that its kind does not use stay zero.
class Promotion final : public RefCounted {
public:
    explicit Promotion(PromotionTypes promotionId) : promotionId(promotionId) {}

    const PromotionTypes promotionId;
    // The shop item that sells the offer, or 0 when it costs diamonds.
    int premiumShopId = 0;
    int newFloorId = 0;
    FloorType newFloorType{};
    std::vector<Ref<Keepling>> newKeeplings;
    int goldBonus = 0;
    int socialBonus = 0;
    int diamondBonus = 0;
    int premiumFloorId = 0;
    FloorType premiumFloorType{};
};

// An offer has been paid for.
class PromotionEvent final : public Event {
public:
    explicit PromotionEvent(const Ref<Promotion>& promotion)
        : Event(SkelEvents::PROMOTION_BOUGHT), _promotion(promotion) {}

    const Ref<Promotion>& promotion() const { return _promotion; }

private:
    Ref<Promotion> _promotion;
};

}  // namespace skv
