#pragma once

#include <initializer_list>

#include "enums/CurrencyType.h"
#include "events/SkelEvents.h"
#include "shelter/Level.h"
#include "shelter/level/Shelter.h"

namespace skv {

// One part of the level's work. What it has to tell the game, it sends on the level.
class LevelConcern : public EventDispatcher {
public:
    explicit LevelConcern(Shelter& shelter) : _context(shelter.context), _level(shelter.level), _shelter(shelter) {}

protected:
    // Has the level pass these events on as they are.
    void forward(EventDispatcher& source, std::initializer_list<EventType> types) const;
    // Sends NOT_ENOUGH_FUNDS when the answer is no.
    bool checkFunds(CurrencyType currency, int cost) const;
    // Books a gain or, with a negative amount, a payment, at once.
    void book(CurrencyType currency, int amount, std::string_view source, std::string_view floorType = {}) const;
    // Charges for a resident, and reports the purchase under the item's name.
    void payDiamonds(int cost, std::string_view source, std::string_view item) const;
    // The payment statistic of a floor.
    void reportFloorPayment(std::string_view item, CurrencyType currency, int cost) const;

    IContext& _context;
    Level& _level;
    Shelter& _shelter;
};

}  // namespace skv
