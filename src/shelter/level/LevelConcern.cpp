/*
 * Gives the parts of the level their common means to check funds, book amounts and report
 * payments. Booking only sends a ResourceEvent on the level and does not look at the balance, so a
 * caller that charges has to ask checkFunds first.
 */
#include "shelter/level/LevelConcern.h"

#include "data/records/CurrencyManager.h"
#include "events/NotEnoughFundsEvent.h"
#include "events/ResourceEvent.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"

namespace skv {

void LevelConcern::forward(EventDispatcher& source, std::initializer_list<EventType> types) const {
    for (const EventType type : types) source.addEventListener(type, &_level, &Level::relay);
}

bool LevelConcern::checkFunds(CurrencyType currency, int cost) const {
    if (_context.currencyManager().canAfford(currency, cost)) return true;
    _level.dispatch<NotEnoughFundsEvent>(SkelEvents::NOT_ENOUGH_FUNDS, currency, cost);
    return false;
}

void LevelConcern::book(CurrencyType currency, int amount, std::string_view source, std::string_view floorType) const {
    // Any currency other than gold and premium is booked as social.
    const EventType type = currency == CurrencyType::GOLD      ? SkelEvents::GOLD
                           : currency == CurrencyType::PREMIUM ? SkelEvents::PREMIUM_CURRENCY
                                                               : SkelEvents::SOCIAL_CURRENCY;
    _level.dispatch<ResourceEvent>(type, amount, std::nullopt, source, floorType);
}

void LevelConcern::payDiamonds(int cost, std::string_view source, std::string_view item) const {
    // The booking carries the sign and the statistic does not: a cost of 5 is booked as -5 and
    // reported as 5.
    book(CurrencyType::PREMIUM, -cost, source);
    _context.statistics().sendPaymentStatistics(item, 1, toString(CurrencyType::PREMIUM), 0, 0, {{"cost", cost}});
}

void LevelConcern::reportFloorPayment(std::string_view item, CurrencyType currency, int cost) const {
    // The level is the number of floors at the moment of the call, so a report made before the
    // build leaves the new floor out.
    _context.statistics().sendPaymentStatistics(item, 1, toString(currency), 0, 0,
                                                {{"promotion", 0}, {"cost", cost}, {"level", count(*_shelter.floors)}});
}

}  // namespace skv
