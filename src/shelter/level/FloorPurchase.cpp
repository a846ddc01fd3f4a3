/*
 * Sells the next floor, from asking its price to ordering the paid floor from the builder.
 * getNewFloorPrice puts a question and onPriceLoaded passes the answer to the dig slot, whose
 * price fields are read again when an ordinary floor is checked and charged. A tap on the slot
 * digs a tunnel, opens a window of choices or reports what the player lacks. The window's answer
 * comes back to onFloorToBuiltChosen, which takes the payment before it builds. Taps and choices
 * have no effect while the price is unknown.
 */
#include "shelter/level/FloorPurchase.h"

#include "data/content/Content.h"
#include "data/records/CurrencyManager.h"
#include "enums/StatisticSource.h"
#include "enums/ZentraStatisticsEvents.h"
#include "enums/ZentraStatisticsTypes.h"
#include "events/NewFloorEvent.h"
#include "popups/floors/ChooseFloorWindow.h"
#include "popups/floors/ChoosePremiumFloorWindow.h"
#include "residents/Celebrity.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/floors/ConstructFloor.h"
#include "shelter/floors/Floor.h"
#include "shelter/floors/FloorFactory.h"
#include "shelter/level/FloorBuilder.h"
#include "social/tunnel/TunnelManager.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// Three seconds, written in hours because build times are kept in hours: 3 / 3600, or about
// 0.00083.
constexpr double TUTORIAL_BUILD_HOURS = 3.0 / (60 * 60);

}  // namespace

// The terms hold usable values from the start, so terms() can be read before the first answer has
// come.
FloorPurchase::FloorPurchase(Shelter& shelter)
    : LevelConcern(shelter), _terms{.buildTimeHours = TUTORIAL_BUILD_HOURS, .speedUp = true} {}

// The number of the next floor is one above the count: with 7 floors standing, the question is
// about number 8.
bool FloorPurchase::nextIsTunnel() const {
    return _shelter.tunnelManager->isTunnel(count(*_shelter.floors) + 1);
}

// The counter goes up even when a tunnel is next and nothing is asked, so an answer still under
// way for an earlier question is dropped and cannot put a price on the tunnel.
void FloorPurchase::getNewFloorPrice() {
    ++_priceRequest;
    _priceKnown = nextIsTunnel();
    if (_priceKnown) return _shelter.digSlot->setConstructTextField(0, 0, 0);
    // Asks by the number of floors that stand, not by the number of the next one: with 7 floors it
    // passes 7, while the tunnel check looked at 8. The request number travels along for
    // onPriceLoaded to compare.
    _context.content()
        .getNewFloorData(count(*_shelter.floors))
        ->then(this, &FloorPurchase::onPriceLoaded, _priceRequest);
}

void FloorPurchase::onPriceLoaded(int request, const NewFloorRow& row) {
    // After questions 4 and 5, the answer to 4 is ignored whether it comes before or after the
    // answer to 5.
    if (request != _priceRequest) return;
    _priceKnown = true;
    _terms = row;
    // Has to follow the copy of the row, which would overwrite it. The tutorial changes the build
    // time alone; the row's prices and speed-up terms stay.
    if (_context.tutorial) _terms.buildTimeHours = TUTORIAL_BUILD_HOURS;
    _shelter.digSlot->setConstructTextField(row.buildCost, row.buildCostSupplies, row.buildCostDiamonds);
}

// Read from the slot afresh at each call. The order matters to checkPrices, which reports a
// shortage of gold before one of supplies or diamonds.
std::array<FloorPurchase::Price, 3> FloorPurchase::prices() const {
    const ConstructFloor& slot = *_shelter.digSlot;
    return {{{CurrencyType::GOLD, slot.goldPrice},
             {CurrencyType::SOCIAL, slot.suppliesPrice},
             {CurrencyType::PREMIUM, slot.premiumPrice}}};
}

// The extra gold is taken off the gold price, not added to the balance: a price of 500 with 200
// extra asks whether 300 can be paid. Unlike checkPrices, this sends no event, so it can be asked
// at any time.
bool FloorPurchase::canAfford(int extraGold) const {
    return std::ranges::all_of(prices(), [&](const Price& price) {
        const int extra = price.currency == CurrencyType::GOLD ? extraGold : 0;
        return _context.currencyManager().canAfford(price.currency, price.amount - extra);
    });
}

bool FloorPurchase::checkPrices() const {
    // Stops at the first shortage, so a player who lacks both gold and diamonds is told about the
    // gold only.
    return std::ranges::all_of(prices(),
                               [this](const Price& price) { return checkFunds(price.currency, price.amount); });
}

// The test for a missing floor list has to come first, because offerAllFloors and hasDesignsOf
// dereference that list without asking. The tunnel comes before the funds, as it is dug without
// payment or choice.
void FloorPurchase::onDigSlotTapped(Event& tap) {
    // Other listeners expect the choice to be open, so they hear only the taps that could open it.
    if (!_priceKnown || !_shelter.tunnelManager->isReady() || !_shelter.floorFactory->getAvailableFloors()) {
        tap.stopImmediatePropagation();
    } else if (nextIsTunnel()) {
        _shelter.floorBuilder->buildFloor(FloorType::TUNNEL);
        tap.stopImmediatePropagation();
    } else if (canAfford()) {
        offerAllFloors();
    } else if (_shelter.floorFactory->getAvailablePremiumFloors().empty()) {
        // Called for its event alone: canAfford has just said no to the same prices, so one of
        // them is reported.
        checkPrices();
    } else {
        offerPremiumFloorsOnly();
    }
}

void FloorPurchase::offerAllFloors() {
    FloorFactory& factory = *_shelter.floorFactory;
    std::map<FloorType, bool> available;
    for (const auto& [type, designs] : *factory.getAvailableFloors()) {
        // A type whose ordinary designs are used up can still be chosen while premium designs of
        // it are left. That choice then leads to offerPremiumFloorsOf.
        available[type] = !designs.empty() || !factory.getPremiumFloorsOfType(type).empty();
    }
    const auto window = _context.windowManager().open<ChooseFloorWindow>();
    awaitChoice(*window);
    if (const auto expert = _shelter.queue->waitingCelebrity()) {
        window->init(factory.getAvailablePremiumFloors(), true, available, expert->avatar(), expert->skillType(),
                     expert->celebrityId());
    } else {
        window->init(factory.getAvailablePremiumFloors(), true, available);
    }
}

void FloorPurchase::offerPremiumFloorsOnly() {
    const auto window = _context.windowManager().open<ChooseFloorWindow>();
    awaitChoice(*window);
    window->addEventListenerOnce(SkelEvents::NEW_WINDOW, &_level, &Level::relay);
    window->init(_shelter.floorFactory->getAvailablePremiumFloors(), false);
}

void FloorPurchase::offerPremiumFloorsOf(FloorType type) {
    const PremiumFloors floors = _shelter.floorFactory->getPremiumFloorsOfType(type);
    if (floors.empty()) return;
    const auto window = _context.windowManager().open<ChoosePremiumFloorWindow>();
    awaitChoice(*window);
    window->init(floors);
}

// Listens once, so one window brings at most one purchase. A follow-up window needs a call of its
// own.
void FloorPurchase::awaitChoice(EventDispatcher& window) {
    window.addEventListenerOnce(SkelEvents::CREATE_NEW_FLOOR, this, &FloorPurchase::onFloorToBuiltChosen);
}

bool FloorPurchase::hasDesignsOf(FloorType type) const {
    const FloorsByType& designs = *_shelter.floorFactory->getAvailableFloors();
    // Looks for the key first, since at() throws on a missing one. A type that is not listed
    // counts the same as one with an empty list.
    return designs.contains(type) && !designs.at(type).empty();
}

void FloorPurchase::onFloorToBuiltChosen(NewFloorEvent& event) {
    // An offer may have added floors while the window was open.
    if (!_priceKnown || nextIsTunnel()) return;
    const FloorType type = event.floorType();
    const PremiumFloor& premium = event.premiumData();
    if (!premium && type != FloorType::CELEBRITY && !hasDesignsOf(type)) return offerPremiumFloorsOf(type);
    // A booking in diamonds saves at once, before the floor exists. Expert floors book their diamonds even at 0.
    const bool savesTheCharge = premium || type == FloorType::CELEBRITY || _shelter.digSlot->premiumPrice != 0;
    // Both payment methods book only after their funds check has passed, so a refusal ends here
    // with nothing charged or built.
    if (!(premium ? payForPremiumFloor(*premium) : payForFloor(type))) return;

    const Floor& floor = _shelter.floorBuilder->buildFloor(type, premium);
    // The slot's prices may be cleared only now: the payment and savesTheCharge have both read
    // them above.
    _shelter.digSlot->setConstructTextField(0, 0, 0);
    _context.statistics().sendActionStatistics("create_new_floor", {{"floor_type", static_cast<int>(floor.type())},
                                                                    {"floor_speciality", floor.floorName()},
                                                                    {"number", floor.number()}});
    // The save that follows the build waits for a treasure or an assessment; until then the stored game
    // would hold the charge without the floor.
    if (savesTheCharge) _level.dispatch(SkelEvents::SAVE_GAME);
}

bool FloorPurchase::payForPremiumFloor(const FloorPremiumRow& row) const {
    ZentraIntegrationManager& publisher = _context.zentraIntegrationManager();
    // Reported before the funds are checked, so an attempt that fails for lack of diamonds is
    // counted too.
    publisher.report(ZentraStatisticsEvents::BUY_ATTEMPT, ZentraStatisticsTypes::PREMIUM, row.nameId,
                     ZentraStatisticsTypes::FALSE);
    if (!checkFunds(CurrencyType::PREMIUM, row.cost)) return false;

    publisher.report(ZentraStatisticsEvents::BUY_SUCCESS, ZentraStatisticsTypes::PREMIUM, row.nameId,
                     ZentraStatisticsTypes::FALSE);
    reportFloorPayment("premium_floor", CurrencyType::PREMIUM, row.cost);
    book(CurrencyType::PREMIUM, -row.cost, StatisticSource::BUY_FLOOR);
    return true;
}

bool FloorPurchase::payForFloor(FloorType type) const {
    ZentraIntegrationManager& publisher = _context.zentraIntegrationManager();
    // Names the floor by the number it will get, and therefore has to run before the floor is
    // built: with 7 floors standing, the name ends in 8.
    const std::string item = concat(ZentraStatisticsTypes::BUY_FLOOR, count(*_shelter.floors) + 1);
    publisher.report(ZentraStatisticsEvents::BUY_ATTEMPT, item, std::nullopt, ZentraStatisticsTypes::FALSE);
    if (!checkPrices()) return false;

    publisher.report(ZentraStatisticsEvents::BUY_SUCCESS, item, std::nullopt, ZentraStatisticsTypes::FALSE);
    for (const Price& price : prices()) reportFloorPayment("normal_floor", price.currency, price.amount);
    // The statistics expect an expert floor's prices even when they are 0, and all under one source.
    const bool ordinary = type != FloorType::CELEBRITY;
    // With prices of 500, 0 and 20, an ordinary floor books -500 gold under BUY_FLOOR, skips the
    // supplies and books -20 diamonds under BUY_FLOOR_PREMIUM. An expert floor books all three
    // under BUY_FLOOR, the 0 included.
    for (const Price& price : prices()) {
        if (ordinary && price.amount == 0) continue;
        const bool ownSource = ordinary && price.currency == CurrencyType::PREMIUM;
        book(price.currency, -price.amount, ownSource ? StatisticSource::BUY_FLOOR_PREMIUM : StatisticSource::BUY_FLOOR,
             concat(static_cast<int>(type)));
    }
    return true;
}

}  // namespace skv
