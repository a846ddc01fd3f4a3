/*
 * Shows timed offers one at a time and passes on what the player buys. A periodic check in tick,
 * or a newly opened floor, picks a type; its row is fetched, a teaser slides in the offer, and a
 * tap composes the contents and opens the window. Payment comes either in diamonds from that
 * window or as a store purchase, and both send a PromotionEvent. From startPromotion until
 * endPromotion one flag keeps other offers out, and every way of finishing runs through
 * endPromotion. The saved state holds the earliest time at which each type may return.
 */
#include "shop/PromotionManager.h"

#include "assets/SoundManager.h"
#include "data/content/Content.h"
#include "data/records/CurrencyManager.h"
#include "enums/StatisticSource.h"
#include "events/NotEnoughFundsEvent.h"
#include "events/ResourceEvent.h"
#include "meta/AchievementManager.h"
#include "platform/Loop.h"
#include "platform/Random.h"
#include "popups/shop/PromotionTeaser.h"
#include "popups/shop/PromotionWindow.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "shelter/floors/FloorFactory.h"
#include "shelter/production/ProductionFloor.h"
#include "shop/PurchaseManager.h"
#include "ui/Layers.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using Type = PromotionTypes;

// No offer comes in the first moments of a run.
constexpr platform::Millis QUIET_START = 30'000;
constexpr double MILLIS_PER_HOUR = 3'600'000;
constexpr int RESIDENTS_PER_OFFER = 5;

// No text means that the type has no teaser. startPromotion turns such types away, which is why
// showTeaser can take the value without a test.
std::optional<int> teaserText(Type type) {
    switch (type) {
        case Type::PREMIUM_CURRENCY: return text::TeaserCurrencies;
        case Type::PREMIUM_FLOOR: return text::TeaserPremiumFloor;
        case Type::FLOOR_AND_CURRENCY: return text::TeaserFloorAndCurrency;
        case Type::FLOOR_AND_FIVE_KEEPLINGS: return text::TeaserShelterFloor;
        case Type::FILL_RESIDENTIAL_FLOOR: return text::TeaserFillShelter;
        case Type::INSTANT_PRODUCTION: return text::TeaserInstantProduction;
        case Type::INSTANT_SELL: return text::TeaserInstantSale;
        default: return std::nullopt;
    }
}

Type typeOf(const PromotionRow& row) {
    return static_cast<Type>(row.id);
}

// An id of 0 means that compose found no design left to give. Types that promise no floor are
// never lacking one.
bool lacksItsFloor(const Promotion& offer) {
    if (offer.promotionId == Type::PREMIUM_FLOOR) return offer.premiumFloorId == 0;
    return (offer.promotionId == Type::FLOOR_AND_CURRENCY || offer.promotionId == Type::FLOOR_AND_FIVE_KEEPLINGS) &&
           offer.newFloorId == 0;
}

// What can still be given for a paid offer whose floor is gone.
Ref<Promotion> withoutFloor(const Promotion& offer) {
    // Residents decide the new type: with them the offer becomes FILL_RESIDENTIAL_FLOOR, otherwise
    // PREMIUM_CURRENCY. Diamonds need no copying, since compose sets them only for
    // PREMIUM_CURRENCY, which promises no floor.
    const bool residents = !offer.newKeeplings.empty();
    const auto rest = makeRef<Promotion>(residents ? Type::FILL_RESIDENTIAL_FLOOR : Type::PREMIUM_CURRENCY);
    rest->newKeeplings = offer.newKeeplings;
    rest->goldBonus = offer.goldBonus;
    rest->socialBonus = offer.socialBonus;
    return rest;
}

}  // namespace

PromotionManager::PromotionManager(IContext& context, const Ref<FloorList>& floors, const Ref<PromotionsState>& state,
                                   const Ref<FloorFactory>& floorFactory)
    : _context(context), _floors(floors), _state(state), _floorFactory(floorFactory) {
    context.content().getParameter("PromotionsSessionLimit")->then(this, [this](double limit) {
        _limitOfPromotionsForSession = cut(limit);
    });
}

void PromotionManager::tick(double elapsedMillis) {
    if (_popupTeaser) {
        // While a teaser is up only its own countdown runs; the timer for the next check stands
        // still.
        _timeLeftToHideTeaser = cut(_timeLeftToHideTeaser - elapsedMillis);
        if (_timeLeftToHideTeaser < 0) endPromotion();
        return;
    }
    if (!_context.gameStarted || _holdPromotions) return;
    // With 1000 ms left and ticks of 400 ms the timer goes 600, 200, -200, and the third tick
    // checks. The full period is set again before the check, so a check that finds nothing also
    // waits that long.
    _timeToTriggerCheck = cut(_timeToTriggerCheck - elapsedMillis);
    if (_timeToTriggerCheck >= 0) return;
    _timeToTriggerCheck = FREQUENCY_OF_TRIGGER_CHECK;
    if (const auto type = canStartPromotions() ? choosePromotion() : std::nullopt) startPromotion(*type);
}

bool PromotionManager::canStartPromotions() const {
    const auto needsThePlayer = [](const Floor* floor) {
        const auto* production = as<const ProductionFloor>(floor);
        return production && (production->isReadyToSell() || production->isCollect());
    };
    // Goods to sell or gold to collect come before any offer. The session count rises when a
    // teaser is shown, so a limit of 3 allows three teasers.
    return _promotionsThisSession < _limitOfPromotionsForSession && !_context.tutorial && !_promotionIsUp &&
           _context.loop().now() > QUIET_START && std::ranges::none_of(*_floors, needsThePlayer);
}

void PromotionManager::onFloorOpened(Floor& floor) {
    // choosePromotion does not return this type, so the offer to fill a floor starts here, without
    // waiting for the timer.
    if (floor.type() == FloorType::SHELTER && isDue(Type::FILL_RESIDENTIAL_FLOOR) && canStartPromotions()) {
        startPromotion(Type::FILL_RESIDENTIAL_FLOOR);
    }
}

bool PromotionManager::isDue(Type type) const {
    const auto& times = _state->timesWhenNextPromotionCanOccur;
    // A type that has not been shown yet has no entry and is due at once.
    return !times.contains(type) || _context.now() >= times.at(type);
}

std::optional<Type> PromotionManager::choosePromotion() const {
    // The order is the priority. Showing an offer moves its type's next time forward, which gives
    // the types below it their turn. Floor offers also need a design that can still be given.
    if (isDue(Type::PREMIUM_CURRENCY)) return Type::PREMIUM_CURRENCY;
    if (isDue(Type::FLOOR_AND_CURRENCY) && !freeDesigns(false).empty()) return Type::FLOOR_AND_CURRENCY;
    if (isDue(Type::PREMIUM_FLOOR) && !_floorFactory->getAvailablePremiumFloors().empty()) return Type::PREMIUM_FLOOR;
    return chooseByProduction();
}

std::optional<Type> PromotionManager::chooseByProduction() const {
    int opened = 0, unstaffed = 0, selling = 0, producing = 0;
    for (const Floor* floor : *_floors) {
        const auto* production = as<const ProductionFloor>(floor);
        if (!production || !floor->isOpened()) continue;
        ++opened;
        unstaffed += floor->numberOfKeeplings() == 0;
        // Goods ready to sell count on both sides, as selling here and as producing below.
        selling += production->isSelling() || production->isReadyToSell();
        producing += production->isProducing() || production->isReadyToSell();
    }
    if (isDue(Type::FLOOR_AND_FIVE_KEEPLINGS) && unstaffed >= 2) return Type::FLOOR_AND_FIVE_KEEPLINGS;
    // More than half of the opened floors must match: 3 out of 4, and also 3 out of 5. With no
    // floor opened, 0 > 0 fails and nothing is offered.
    if (isDue(Type::INSTANT_SELL) && 2 * selling > opened) return Type::INSTANT_SELL;
    if (isDue(Type::INSTANT_PRODUCTION) && 2 * producing > opened) return Type::INSTANT_PRODUCTION;
    return std::nullopt;
}

std::vector<FloorRow> PromotionManager::freeDesigns(bool residential) const {
    std::vector<FloorRow> designs;
    const FloorsByType* available = _floorFactory->getAvailableFloors();
    if (!available) return designs;
    for (const auto& [type, rows] : *available) {
        if ((type == FloorType::SHELTER) == residential) designs.insert(designs.end(), rows.begin(), rows.end());
    }
    return designs;
}

// Residents and designs are drawn at random, so two calls for the same row can differ. An offer
// that has been shown must therefore be kept, not composed again.
Ref<Promotion> PromotionManager::compose(const PromotionRow& row) const {
    const Type type = typeOf(row);
    const auto offer = makeRef<Promotion>(type);
    offer->premiumShopId = row.premiumShopId;

    if (type == Type::FLOOR_AND_FIVE_KEEPLINGS || type == Type::FILL_RESIDENTIAL_FLOOR) {
        for (int i = 0; i < RESIDENTS_PER_OFFER; ++i) {
            offer->newKeeplings.push_back(_context.keeplingFactory().createRandomKeepling(0, true));
        }
    }
    if (type == Type::FLOOR_AND_FIVE_KEEPLINGS || type == Type::FLOOR_AND_CURRENCY) {
        // With no designs left the floor id stays unset, which lacksItsFloor detects.
        if (const auto designs = freeDesigns(type == Type::FLOOR_AND_FIVE_KEEPLINGS); !designs.empty()) {
            const FloorRow& design = _context.random().pick(designs);
            offer->newFloorId = design.id;
            offer->newFloorType = design.type;
        }
    }
    if (type == Type::PREMIUM_FLOOR && !_floorFactory->getAvailablePremiumFloors().empty()) {
        const PremiumFloor& design = _context.random().pick(_floorFactory->getAvailablePremiumFloors());
        offer->premiumFloorId = design->id;
        offer->premiumFloorType = design->type;
    }
    if (type == Type::FLOOR_AND_CURRENCY || type == Type::PREMIUM_CURRENCY) {
        offer->goldBonus = row.gold;
        offer->socialBonus = row.supplies;
    }
    if (type == Type::PREMIUM_CURRENCY) offer->diamondBonus = row.diamonds;
    return offer;
}

void PromotionManager::startPromotion(Type type) {
    if (!teaserText(type)) return;
    _context.achievementManager().promotionPopupIsUp();
    // Set before the row is requested, so that no second offer starts while it is on the way.
    _promotionIsUp = true;
    _context.content().getPromotionById(static_cast<int>(type))->then(this, &PromotionManager::showTeaser);
}

void PromotionManager::showTeaser(const PromotionRow& row) {
    // A tutorial may have ended the offer while its row was on the way.
    if (!_promotionIsUp) return;
    _currentPromotionData = row;
    // The pause counts from the showing, whether or not the player buys. A timeLimitHour of 1.5
    // adds 5,400,000 ms; the sum is made in double to keep such fractions.
    _state->timesWhenNextPromotionCanOccur[typeOf(row)] =
        cut<platform::Millis>(static_cast<double>(_context.now()) + row.timeLimitHour * MILLIS_PER_HOUR);

    removeTeaser();
    _popupTeaser = makeRef<PromotionTeaser>(_context, teaserText(typeOf(row)).value());
    _popupTeaser->addEventListener(SkelEvents::TOUCH_FAP, this, &PromotionManager::onTeaserTapped);
    _popupTeaser->addEventListenerOnce(SkelEvents::CANCEL, this, &PromotionManager::onTeaserDismissed);
    _context.layers().addToLayer(_popupTeaser, LayerId::TEXT);
    _timeLeftToHideTeaser = cut(row.notificationTimeSec * 1000);
    ++_promotionsThisSession;
    _context.soundManager().startSound(SkelSounds::IN_GAME_POPUP);
}

void PromotionManager::removeTeaser() {
    const Ref<PromotionTeaser> teaser = std::exchange(_popupTeaser, nullptr);
    if (!teaser) return;
    // Stops a dismissal slide still under way, whose end would call endPromotion.
    _context.engine().removeTweens(teaser);
    _context.layers().removeFromLayer(teaser);
    teaser->destroy();
}

void PromotionManager::onTeaserTapped() {
    removeTeaser();
    if (!_currentPromotionData) return;
    const PromotionRow row = *_currentPromotionData;
    const Ref<Promotion> offer = compose(row);
    // The last design may have been used between the choice of the offer and the tap.
    if (lacksItsFloor(*offer)) return endPromotion();
    // Kept so that a later store purchase hands over the very contents the window showed.
    _promotionsWaitingForPayment.push_back(offer);

    const auto window = _context.windowManager().open<PromotionWindow>();
    _promotionWindow = window;
    window->addEventListener(SkelEvents::CANCEL, this, &PromotionManager::endPromotion);
    window->addEventListener(SkelEvents::PROMOTION_BOUGHT, this, &PromotionManager::onBoughtWithDiamonds);
    window->addEventListener(SkelEvents::PURCHASE, this, &PromotionManager::relay);
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &PromotionManager::relay);
    window->init(row.price, row.timeSec, offer);

    if (PurchaseItem* item =
            row.premiumShopId > 0 ? _context.purchaseManager().getProductById(row.premiumShopId) : nullptr) {
        item->promotion = true;
        item->promotionDiamonds = offer->diamondBonus;
        item->promotionGold = offer->goldBonus;
        item->promotionSupply = offer->socialBonus;
    }
}

void PromotionManager::onTeaserDismissed() {
    // A tap during the 0.2 s slide must not open the window of an offer being dismissed.
    _popupTeaser->setTouchable(false);
    _context.engine()
        .tween(_popupTeaser, 0.2, Transitions::EASE_IN_BACK)
        .y(-_popupTeaser->height())
        .onComplete(this, &PromotionManager::endPromotion);
}

void PromotionManager::onBoughtWithDiamonds(PromotionEvent& event) {
    // endPromotion clears the row, so a repeated purchase event charges nothing. When funds are
    // short the offer stays open for another try.
    if (!_currentPromotionData) return;
    const PromotionRow row = *_currentPromotionData;
    if (!_context.currencyManager().canAfford(CurrencyType::PREMIUM, row.price)) {
        return dispatch<NotEnoughFundsEvent>(SkelEvents::NOT_ENOUGH_FUNDS, CurrencyType::PREMIUM, row.price);
    }
    _context.statistics().sendPaymentStatistics(row.promotion, 1, toString(CurrencyType::PREMIUM), 0, 0,
                                                {{"promotion", 1}, {"cost", row.price}, {"level", count(*_floors)}});
    dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -row.price, std::nullopt, StatisticSource::PROMOTION);
    // The offer is closed before the event goes on, so its receivers find no promotion up.
    endPromotion();
    dispatchEvent(event);
}

void PromotionManager::buyPromotionByPremiumShopId(int premiumShopId) {
    _context.content().getPromotionByPremiumShopId(premiumShopId)->then(this, &PromotionManager::onStorePurchase);
}

void PromotionManager::onStorePurchase(const PromotionRow& row) {
    // The type finds the offer that was on show. If none is waiting, a new one is composed from
    // the row, so the purchase is still answered.
    const auto waiting = std::ranges::find(_promotionsWaitingForPayment, typeOf(row), &Promotion::promotionId);
    const Ref<Promotion> offer = waiting != _promotionsWaitingForPayment.end() ? *waiting : compose(row);
    // Our own reference keeps the offer alive when endPromotion drops it from the waiting list.
    dispatch<PromotionEvent>(lacksItsFloor(*offer) ? withoutFloor(*offer) : offer);
    endPromotion();
}

// Closing the window may start the next offer, so all of this one is forgotten first.
void PromotionManager::endPromotion() {
    _promotionIsUp = false;
    removeTeaser();
    if (const auto row = std::exchange(_currentPromotionData, std::nullopt)) {
        std::erase_if(_promotionsWaitingForPayment,
                      [&](const Promotion* offer) { return offer->promotionId == typeOf(*row); });
    }
    _context.achievementManager().promotionPopupRemoved();
    // The field is emptied before the window is removed, so a call that comes back here through
    // the closing does not remove it twice.
    if (std::exchange(_promotionWindow, nullptr))
        _context.windowManager().removeWindowByType(SkelWindows::PROMOTION_WINDOW);
}

}  // namespace skv
