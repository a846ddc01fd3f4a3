#pragma once

#include "shelter/level/LevelConcern.h"

namespace skv {

class FloorBuildFinishedEvent;
class FloorState;

// Adds floors to the shelter, and sees each through its treasure, the assessment, its construction and its opening.
class FloorBuilder : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void restore(const std::vector<Ref<FloorState>>& records);
    // Starts its construction. An id of 0 or more replaces the design that was drawn.
    Floor& buildFloor(FloorType type, const std::shared_ptr<const FloorPremiumRow>& premium = {}, int id = -1);
    // A gift: it is there at once, and opens when the view has reached it.
    void buildPromotionFloor(int id);
    // The closed floor of an offer. Fill it, and then `present` it.
    Floor& addOfferFloor(int id, FloorType type, bool premium = false);
    void present(Floor& floor);
    // Makes a floor that the factory has just appended a part of the shelter.
    void initFloor(Floor& floor);

    void positionConstructionFloor();
    void showFloorsLeftToAssessment();
    // From this many floors on, the player is shown how to speed up a construction.
    void setConstructionPromotionCount(int floors) { _constructionPromotionCount = floors; }
    // Whether the newest floor is one whose construction the player may be shown how to speed up.
    bool constructionPromotionDue() const;

private:
    void digTunnelIfDue();
    void moveExpertIn(Floor& floor);
    void onFloorAdded(Floor& floor);
    void reportBuilt(const Floor& floor) const;
    void onFloorBuilt(FloorBuildFinishedEvent& event);
    void onFloorOpened(Event& event);
    void onTreasureEventComplete();
    void offerConstructionPromotion();

    int _constructionPromotionCount = 0;
};

}  // namespace skv
