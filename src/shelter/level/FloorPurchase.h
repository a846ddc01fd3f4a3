#pragma once

#include "data/content/Rows.h"
#include "shelter/level/LevelConcern.h"

namespace skv {

class NewFloorEvent;

// Sells the next floor at the dig slot: keeps its price, opens the choice and takes the payment.
class FloorPurchase : public LevelConcern {
public:
    explicit FloorPurchase(Shelter& shelter);

    // Asks what the next floor costs. The dig slot takes no tap until the answer is in.
    void getNewFloorPrice();
    // The build time and speed-up terms of the last answer.
    const NewFloorRow& terms() const { return _terms; }
    // Whether the next floor can be paid for with this much more gold.
    bool canAfford(int extraGold = 0) const;

    void onDigSlotTapped(Event& tap);

private:
    struct Price {
        CurrencyType currency;
        int amount;
    };

    bool nextIsTunnel() const;
    std::array<Price, 3> prices() const;
    // Sends NOT_ENOUGH_FUNDS for the first price that is not met.
    bool checkPrices() const;
    void onPriceLoaded(int request, const NewFloorRow& row);
    void offerAllFloors();
    void offerPremiumFloorsOnly();
    void offerPremiumFloorsOf(FloorType type);
    void awaitChoice(EventDispatcher& window);
    void onFloorToBuiltChosen(NewFloorEvent& event);
    bool hasDesignsOf(FloorType type) const;
    bool payForPremiumFloor(const FloorPremiumRow& row) const;
    bool payForFloor(FloorType type) const;

    NewFloorRow _terms;
    // Counts the questions, so that an overtaken answer is known.
    int _priceRequest = 0;
    bool _priceKnown = false;
};

}  // namespace skv
