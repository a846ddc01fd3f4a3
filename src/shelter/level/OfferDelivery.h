#pragma once

#include "data/content/Rows.h"
#include "shelter/level/LevelConcern.h"

namespace skv {

class Promotion;
class PromotionEvent;

// Puts what a bought offer holds into the shelter. It also makes the one offer that is not timed: a new floor with a
// family of five, for a shelter that is full.
class OfferDelivery : public LevelConcern {
public:
    // What brought up the family's offer.
    enum class Origin { SIGN, PREMIUM_ARRIVAL };

    explicit OfferDelivery(Shelter& shelter);

    void onPromotionBought(PromotionEvent& event);
    void buyPromotion(const PurchaseItem& item);
    // Without a head of the family, one is drawn.
    void startKeeplingFamilyPromotion(Origin origin, Keepling* head = nullptr);

private:
    void deliver(const Promotion& offer);
    void addFloorWithResidents(const Promotion& offer, std::string_view source);
    void fillResidentialFloors(const std::vector<Ref<Keepling>>& newcomers);

    Ref<Promotion> createKeeplingFamilyPromotion(Keepling* head) const;
    int drawShelterDesign() const;
    void onFamilyAnswered(Event& answer);
    void reportFamilyPayment(const PurchaseItem& item) const;
    void moveInKeeplingFamily();

    Ref<Promotion> _family;
    Origin _familyOrigin = Origin::PREMIUM_ARRIVAL;
    std::vector<FloorRow> _allShelterDesigns;
};

}  // namespace skv
