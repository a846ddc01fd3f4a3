#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "context/IContext.h"
#include "data/content/Rows.h"
#include "shelter/Lists.h"

namespace skv {

class FloorState;
class ToDoManager;

using PremiumFloor = std::shared_ptr<const FloorPremiumRow>;
using PremiumFloors = std::vector<PremiumFloor>;

// Makes every floor, appends it to the level's list and gives it a design and a name. Apart from shelters, no design
// is handed out twice. It also keeps the premium designs that are on offer, at most one of each type.
class FloorFactory : public RefCounted {
public:
    FloorFactory(IContext& context, const Ref<FloorList>& floors, PremiumFloors savedOffer, double savedMarker,
                 ToDoManager& todoManager);

    // The floor of a saved record.
    Floor* addFloor(const Ref<FloorState>& state);
    // A new floor under construction. The caller starts its countdown.
    Floor* buildFloor(FloorType type, const PremiumFloor& premium = nullptr);
    // A new closed floor of a gift design.
    Floor* buildPromotionFloor(int id);
    // Gives the floor another ordinary design, and that design's name.
    void redesign(Floor& floor, int id) const;

    // The ordinary designs not yet used. Null until they have loaded.
    const FloorsByType* getAvailableFloors() const { return _floorsMap ? &*_floorsMap : nullptr; }
    // Those not yet bought.
    PremiumFloors getPremiumFloorsOfType(FloorType type) const;
    // The offer, with the types that the player has most floors of first.
    const PremiumFloors& getAvailablePremiumFloors();
    double getTimeWhenNextPremiumFloorsRandomOccurs() const { return _timeWhenNextPremiumFloorsRandomOccur; }

private:
    using Queue = std::vector<Ref<Floor>>;

    Floor* makeFloor(const Ref<FloorState>& state);
    Ref<Floor> makeFloorOfKind(const Ref<FloorState>& state);

    void onFloors(const FloorsByType& designs);
    void onShelters(const std::vector<FloorRow>& designs);
    void nameRestoredFloors();
    void designNewFloors();
    bool awaitsDesigns(FloorType type) const;
    void markUsed(FloorType type, int id);

    void onPremiumFloors(const std::map<FloorType, std::vector<FloorPremiumRow>>& designs);
    void namePremiumFloors();
    void markBought(FloorType type, int id);
    void checkOffer();

    void onPromotionFloors(const std::map<int, FloorRow>& designs);
    void namePromotionFloors();

    IContext& _context;
    Ref<FloorList> _floors;
    Ref<ToDoManager> _todoManager;
    PremiumFloors _availablePremiumFloors;
    double _timeWhenNextPremiumFloorsRandomOccur;

    // The designs not yet used. Each table is absent until it has loaded.
    std::optional<FloorsByType> _floorsMap;
    std::optional<std::map<FloorType, PremiumFloors>> _premiumFloors;
    std::optional<std::map<int, FloorRow>> _promotionFloors;
    // The names of all designs, used or not, by id.
    std::map<int, int> _names;
    std::map<int, int> _premiumNames;

    // Every shelter design has been used, and the next round of them has been asked for.
    bool _sheltersComing = false;

    // Floors that wait for a table.
    Queue _floorsQueue;
    Queue _existingFloorsQueue;
    Queue _premiumFloorsQueue;
    Queue _promotionFloorsQueue;
};

}  // namespace skv
