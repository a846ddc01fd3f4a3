/*
 * Chooses what a visiting friend brings by listing the gifts that have a floor to go to, then
 * drawing one of them at random. A floor is drawn for each kind as it is listed, so the gift and
 * its destination are settled together. The result goes into the visitor's bonus and desired
 * floor.
 */
#include "shelter/level/VipBonusDraw.h"

#include "elevators/Elevator.h"
#include "enums/FriendType.h"
#include "platform/Random.h"
#include "residents/Keepling.h"
#include "shelter/floors/ConstructFloor.h"
#include "shelter/production/ProductionFloor.h"

namespace skv {
namespace {

struct Gift {
    std::string_view kind;
    int floor;
    int amount;
};

// The number of one of the floors of that class which pass the test.
template <class Kind, class Test>
std::optional<int> pickFloor(const Shelter& shelter, Test test) {
    std::vector<Kind*> floors = shelter.floorsOf<Kind>();
    std::erase_if(floors, [&](const Kind* floor) { return !test(*floor); });
    if (floors.empty()) return std::nullopt;
    return shelter.context.random().pick(floors)->number();
}

std::vector<Gift> usefulGifts(const Shelter& shelter, double richmanShare) {
    std::vector<Gift> gifts;
    // A kind for which no floor fits is dropped here, so an empty result of pickFloor needs no
    // check at the calls below.
    const auto offer = [&](std::string_view kind, std::optional<int> floor, int amount = 0) {
        if (floor) gifts.push_back({kind, *floor, amount});
    };

    const auto inUse = [](const Floor& floor) { return floor.isOpened() && floor.type() != FloorType::TUNNEL; };
    const auto selling = [](const ProductionFloor& floor) { return floor.isOpened() && floor.isSelling(); };
    const auto producing = [](const ProductionFloor& floor) { return floor.isOpened() && floor.isProducing(); };
    const auto unfinished = [](const Floor& floor) { return floor.buildingState() == BuildingState::IN_PROGRESS; };

    // With a price of 2000 and a share of 0.1, the amount is taken from 200. The other gifts leave
    // theirs at 0.
    offer(FriendType::RICHMAN, pickFloor<Floor>(shelter, inUse), cut(shelter.digSlot->goldPrice * richmanShare));
    offer(FriendType::CONSUMENT, pickFloor<ProductionFloor>(shelter, selling));
    offer(FriendType::INVENTOR, pickFloor<ProductionFloor>(shelter, producing));
    // Both mechanics need a car without a temporary improvement. They share one drawn workshop,
    // and both can be on the list at once.
    if (const Elevator& car = *shelter.elevator; !car.temporaryImproved()) {
        const auto workshop = pickFloor<ProductionFloor>(shelter, [](const Floor&) { return true; });
        if (car.availableUpgrade()) offer(FriendType::MECHANIC, workshop);
        if (car.availablePremiumUpgrade()) offer(FriendType::MECHANIC2, workshop);
    }
    offer(FriendType::MINER, pickFloor<Floor>(shelter, unfinished));
    return gifts;
}

}  // namespace

bool tryRandomizeVIPBonus(const Shelter& shelter, Keepling& visitor, double richmanShare) {
    Bonus& bonus = *visitor.bonus();
    // An earlier draw is left alone, so a repeated call changes neither the gift nor the floor.
    if (contains(FriendType::ALL, bonus.type)) return true;
    const std::vector<Gift> gifts = usefulGifts(shelter, richmanShare);
    if (gifts.empty()) return false;

    const Gift& gift = shelter.context.random().pick(gifts);
    visitor.setDesiredFloor(gift.floor);
    bonus.type = gift.kind;
    bonus.parameter = gift.amount;
    return true;
}

}  // namespace skv
