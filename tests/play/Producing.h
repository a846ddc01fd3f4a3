#pragma once

#include "play/Player.h"
#include "popups/production/HireTabSlot.h"
#include "popups/production/ProductionSlot.h"
#include "popups/production/ProductionWindow.h"
#include "residents/Keepling.h"
#include "shelter/production/ProductionFloor.h"
#include "ui/SkelButton.h"

namespace test {

// Gives a saved floor its goods, unlocked and in these states. What is under way ends ten minutes after the start.
inline void stock(skv::FloorState& floor, const std::vector<skv::ProductionStateType>& states, int ordinal = 1) {
    const auto goods = contentColumn(skv::concat("SELECT IdGood FROM GoodsForFloors WHERE IdFloor = ", floor.id));
    for (int i = 0; i < skv::count(states); ++i) {
        skv::ProductionState& slot = *floor.productions.emplace_back(skv::makeRef<skv::ProductionState>());
        slot.id = std::stoi(goods.at(i));
        slot.floor = ordinal;
        slot.slot = i + 1;
        slot.state = states[i];
        slot.unlocked = true;
        const Millis end = VirtualClock::START + 10 * MINUTE;
        if (slot.state == skv::ProductionStateType::PRODUCTION) slot.productionFinishTime = end;
        if (slot.state == skv::ProductionStateType::SELL) slot.sellingFinishTime = end;
    }
}

// Taps a bookmark of the open production window: 0 for the goods, 1 to 3 for the work places.
inline skv::ProductionWindow& showTab(Player& player, int tab) {
    auto& window = player.window<skv::ProductionWindow>();
    player.tapAt({window.x() + 90 + 110 * tab, window.y() + 60});
    player.wait(400);
    return window;
}

inline skv::ProductionWindow& openProduction(Player& player, int floor, int tab = 0) {
    player.tapFloor(floor);
    return showTab(player, tab);
}

// Unfolds the list of the hire tab that is shown, and brings a row into view: the resident's, or else the workaholic's.
inline skv::HireTabSlot& findCandidate(Player& player, const skv::Keepling* resident = nullptr) {
    auto& window = player.window<skv::ProductionWindow>();
    window.gotoHireTab();
    resident ? window.selectHireSlotWithKeepling(resident) : window.selectHireSlotWithWorkaholic();
    player.wait(600);
    return *(resident ? window.getHireSlotWithKeepling(resident) : window.getHireSlotWithWorkaholic());
}

}  // namespace test
