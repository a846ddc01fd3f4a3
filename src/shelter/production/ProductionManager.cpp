/*
 * Decides when goods move on, and turns taps and window buttons into production, sales and
 * payments. The tick moves a slot when its deadline has passed. A tap on a floor first puts a
 * waiting good on sale and then collects the gold, and opens the window if there was neither to
 * do. The window's handlers work on _floor, the floor tapped last, so onFloorClicked must come
 * before them. Payments follow one order: check the funds, then change the slot and send out the
 * negative amount.
 */
#include "shelter/production/ProductionManager.h"

#include "assets/SoundManager.h"
#include "data/content/Content.h"
#include "data/records/CurrencyManager.h"
#include "data/records/TutorialState.h"
#include "enums/ZentraStatisticsEvents.h"
#include "enums/ZentraStatisticsTypes.h"
#include "events/KeeplingEvent.h"
#include "events/NotEnoughFundsEvent.h"
#include "events/ProductionEvent.h"
#include "events/ResourceEvent.h"
#include "events/SetLevelYEvent.h"
#include "meta/AchievementManager.h"
#include "platform/Random.h"
#include "popups/production/ProductionWindow.h"
#include "residents/Keepling.h"
#include "shelter/Level.h"
#include "shelter/production/ProductionCollectFx.h"
#include "shelter/production/ProductionFinishedFx.h"
#include "shelter/production/ProductionFloor.h"
#include "shelter/production/Staffing.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

using State = ProductionStateType;
using Achievements = SkelAchievements;

// A good that goes on sale has this long to land before the gold of the same tap is collected.
constexpr double GATHER_SECONDS = 0.6;
// From the foot of the screen up to the top of a floor that stands just above its window.
constexpr double FLOOR_ABOVE_WINDOW = 878;
// How far left of the gold marker's icon the two piles of coins stand.
constexpr double REWARD_PILE_OFFSET = 100;
constexpr double BONUS_PILE_OFFSET = 300;

}  // namespace

ProductionManager::ProductionManager(IContext& context, const Ref<KeeplingList>& keeplings,
                                     const Ref<FloorList>& floors, Level* level)
    : _context(context),
      _floors(floors),
      _level(level),
      _staffing(makeRef<Staffing>(context, *this, keeplings, floors, level)) {
    Content& content = context.content();
    content.getParameter("InstantProduce")->then(this, [this](double chance) { _instantProduceParam = chance; });
    content.getParameter("TutorialPromotionsSupplies")->then(this, [this](double openings) {
        _tutorialSuppliesPromotionWindowCount = cut(openings);
    });
}

void ProductionManager::tick(double /*elapsedMillis*/) {
    const Millis now = _context.now();
    // The first lesson ends its sale itself, at the step that teaches collecting. Its player can do nothing but wait
    // for its good, which must not take longer than it was given when the clock is set back meanwhile.
    const bool firstLesson = _context.tutorial && !_context.tutorialState().tutorialBasicCompleted;
    // By index, since a tutorial step that hears of a slot may add a floor.
    for (int i = 0; i < count(*_floors); ++i) {
        Floor* floor = (*_floors)[i];
        for (const auto& slot : floor->productions()) {
            const Millis longest = now + Millis{1000} * slot->productionTime();
            // With a production time of 5 seconds and a clock set back by a minute, the deadline
            // would be up to 65 seconds away. It is pulled back to 5.
            if (firstLesson && slot->state() == State::PRODUCTION && slot->productionFinishTime() > longest) {
                slot->setProductionFinishTime(longest);
            }
            // One step per slot and tick. The floor changes the state and clears the deadline at
            // once, so the next tick does not repeat the step.
            if (slot->state() == State::PRODUCTION && now >= slot->productionFinishTime()) {
                floor->readyToSell(slot);
            } else if (slot->state() == State::SELL && now >= slot->sellingFinishTime() && !firstLesson) {
                floor->sell(slot);
            }
        }
    }
}

// Adds up what waits on all floors, bonuses included, and leaves the slots as they are.
int ProductionManager::getCollectCount() const {
    int gold = 0;
    for (const auto& floor : *_floors) {
        for (const auto& slot : floor->productions()) {
            if (slot->state() == State::COLLECT) gold += floor->collectCount(slot);
        }
    }
    return gold;
}

void ProductionManager::removeKeepling(Keepling* keepling) {
    _staffing->removeKeepling(keepling);
}

// Takes nothing: the caller sends the payment itself after a true answer. On false the event with
// the currency and the cost has already gone out, so the caller just returns.
bool ProductionManager::checkFunds(CurrencyType currency, int cost) {
    if (_context.currencyManager().canAfford(currency, cost)) return true;
    dispatch<NotEnoughFundsEvent>(SkelEvents::NOT_ENOUGH_FUNDS, currency, cost);
    return false;
}

// A tap on a floor

void ProductionManager::onFloorClicked(ProductionFloor* floor) {
    // Kept for the delayed call below and for the handlers of the window, which do not name a
    // floor.
    _floor = floor;
    // The wait of 0.6 seconds outlasts the good's leap, which takes half a second.
    if (gatherProduction()) {
        _context.engine().delay(GATHER_SECONDS, this, &ProductionManager::continueSelling, true);
    } else {
        continueSelling(false);
    }
}

void ProductionManager::continueSelling(bool gathered) {
    // After a gathered good this runs 0.6 seconds after the tap, so the level is checked at this
    // point.
    if (!_level) return;
    // Gold is collected in either case, since collect() stands first. The window opens when the
    // tap has achieved nothing, neither a sale begun nor gold collected.
    if (!collect() && !gathered) return openWindow();
    _floor->markerManager->removeGoodsMarker();
    _floor->markerManager->removeSellMarker();
}

// Puts one waiting good on sale, the first in slot order, and answers whether there was one. It
// can be called with none waiting.
bool ProductionManager::gatherProduction() {
    const auto& slots = _floor->productions();
    const auto ready =
        std::ranges::find_if(slots, [](const auto& slot) { return slot->state() == State::READY_TO_SELL; });
    if (ready == slots.end()) return false;
    ProductionInfo* slot = *ready;

    // The picture must be prepared before startSelling changes the state. It then already holds
    // the slot's seat, and the floor draws no second one there.
    makeRef<ProductionFinishedFx>(_context)->start(
        _floor->prepareSelling(slot),
        [&sounds = _context.soundManager()] { sounds.startSound(SkelSounds::RECEIVING_PRODUCTION); },
        _floor->getMiniSlotPos(slot), *_floor->canvas());
    // The sale starts now and not when the good has landed, so its deadline is independent of the
    // effect.
    _floor->startSelling(slot);
    _context.achievementManager().progressTiers({Achievements::ACHI13, Achievements::ACHI14, Achievements::ACHI15});
    _context.achievementManager().progressProductionAchievement(slot->id());
    return true;
}

// Frees the floor's slots in COLLECT and lets coins fly for their gold. The answer is false when
// that comes to nothing, which on a tap may open the window.
bool ProductionManager::collect() {
    // Read before the slots are freed, because freeing them makes the floor update its markers.
    const Point icon = _floor->getGoldIconTopLeft();
    int gold = 0;
    int bonus = 0;
    for (const auto& slot : _floor->productions()) {
        if (slot->state() != State::COLLECT) continue;
        gold += _floor->collect(slot);
        // The bonus is already part of the gold and is summed again to show it apart. Rewards of
        // 100 and 50 with bonuses of 10 and 5 make 165 gold and a bonus of 15, so the piles read
        // +150 and +15.
        bonus += _floor->getKeeplingsBonus(slot);
    }
    if (gold <= 0) return false;

    makeRef<ProductionCollectFx>(_context, *this, _level->globalY(), gold, _floor->type())
        ->start({{{icon.x - REWARD_PILE_OFFSET, icon.y}, gold - bonus}, {{icon.x - BONUS_PILE_OFFSET, icon.y}, bonus}});
    _context.achievementManager().progressTiers({Achievements::ACHI60, Achievements::ACHI61, Achievements::ACHI62});
    return true;
}

// The window

void ProductionManager::openWindow() {
    // With the floor at y -500 and a screen 960 high, the level is sent to 500 + 960 - 878 = 582.
    dispatch<SetLevelYEvent>(-_floor->y() + _context.bounds().height - FLOOR_ABOVE_WINDOW);
    _context.soundManager().startFloorTypeSpecificSound(_floor->type());

    const auto window = _context.windowManager().open<ProductionWindow>();
    // The listeners are attached before the window is filled and shown a tab, so no event of those
    // steps is missed.
    window->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &ProductionManager::onWindowRemoved);
    window->addEventListener(SkelEvents::HIRE_KEEPLING, _staffing.get(), &Staffing::onHireKeepling);
    window->addEventListener(SkelEvents::FIRE_KEEPLING, _staffing.get(), &Staffing::onFireKeepling);
    window->addEventListener(SkelEvents::UNLOCK, this, &ProductionManager::onUnlock);
    window->addEventListener(SkelEvents::PRODUCE, this, &ProductionManager::onProduce);
    window->addEventListener(SkelEvents::BUY, this, &ProductionManager::onBuy);
    window->addEventListener(SkelEvents::SELL, this, &ProductionManager::onSell);
    window->addEventListener(SkelEvents::COLLECT, this, &ProductionManager::onCollect);
    refreshWindow();

    const MarkerManager& markers = *_floor->markerManager;
    // A hire marker on the floor leads to the hire tab. The exception is a tutorial that runs
    // after the basic one is completed.
    if (markers.isOnDisplay(markers.hireMarker)) {
        _floor->fromToDoMarker = false;
        if (!_context.tutorial || !_context.tutorialState().tutorialBasicCompleted) window->gotoHireTab();
    }
    // Counted before startPromotion compares it, so with a limit of 3 the third window can already
    // bring the unlock promotion.
    ++_context.productionWindowCounter;
    if (!_context.tutorial) startPromotion();
}

// Starts at most one promotion per window. Production goes before sale, and sale before unlocking,
// which also waits until enough windows have been opened.
void ProductionManager::startPromotion() {
    const TutorialState& seen = _context.tutorialState();
    if (_floor->isProducing() && !seen.productionPromotionCompleted) {
        dispatch(SkelEvents::START_PRODUCTION_PROMOTION);
    } else if (_floor->isSelling() && !seen.sellPromotionCompleted) {
        dispatch(SkelEvents::START_SELLING_PROMOTION);
    } else if (_floor->hasLocked() && !seen.unlockPromotionCompleted &&
               _context.productionWindowCounter >= _tutorialSuppliesPromotionWindowCount) {
        dispatch(SkelEvents::START_UNLOCK_PROMOTION);
    }
}

void ProductionManager::refreshWindow() {
    WindowManager& windows = _context.windowManager();
    // Callers need not know whether the window is up.
    if (!windows.areAnyOfWindowsUp({ProductionWindow::NAME})) return;

    std::vector<int> floorNames;
    for (const auto& floor : *_floors) floorNames.push_back(floor->floorName());
    // The window is handed the state as it is now, so whatever changes slots or workers while it
    // stays open has to call this again.
    windows.find<ProductionWindow>()->initWindow({.floorType = _floor->type(),
                                                  .floorName = _floor->floorName(),
                                                  .productions = _floor->productions(),
                                                  .busy = _floor->isBusy(),
                                                  .workers = _staffing->workersOf(*_floor),
                                                  .candidates = _staffing->candidatesFor(*_floor),
                                                  .floorNames = std::move(floorNames)});
    // Slots are unlocked with supplies, so these are shown on top while the floor has a locked
    // slot, and gold otherwise.
    dispatch(_floor->hasLocked() ? SkelEvents::SHOW_SOCIAL_TOP_PANEL : SkelEvents::SHOW_GOLD_TOP_PANEL);
}

void ProductionManager::closeWindow() {
    _context.windowManager().removeWindowByType(ProductionWindow::NAME);
    dispatch(SkelEvents::RESTORE_LEVEL_Y);
}

// Hangs on the window's disposal and not on one button, so an offer still open is withdrawn
// however the window was closed.
void ProductionManager::onWindowRemoved() {
    _staffing->withdrawOffer();
    dispatch(SkelEvents::RESTORE_LEVEL_Y);
    dispatch(SkelEvents::SHOW_GOLD_TOP_PANEL);
}

// The window's buttons

// A tutorial's specialist needs no luck.
Keepling* ProductionManager::drawInstantWorker() const {
    // Each specialist of this floor draws separately, so more of them raise the odds. With a
    // chance of 0.1 two of them succeed in 1 - 0.9 * 0.9 = 19 per cent of cases. Other workers do
    // not count, and null means an ordinary production.
    for (const auto& worker : _staffing->workersOf(*_floor)) {
        if (worker->speciality() != _floor->floorName()) continue;
        if (_context.tutorial || _context.random().next() < _instantProduceParam) return worker;
    }
    return nullptr;
}

void ProductionManager::onProduce(ProductionEvent& event) {
    ProductionInfo* slot = _floor->productions().at(event.index());
    // The floor may have moved on since the window was filled. A busy floor or a slot in use then
    // closes the window and starts nothing.
    if (_floor->isBusy() || slot->state() != State::FREE) return closeWindow();

    if (const Keepling* worker = drawInstantWorker()) {
        _floor->instantProduce(slot, worker->avatar());
        _context.achievementManager().progressTiers({Achievements::ACHI16, Achievements::ACHI17, Achievements::ACHI18});
    } else {
        // The event must carry the point from which the good flies. An instant production does not
        // read it.
        _floor->produce(slot, event.point().value());
    }
    dispatch(SkelEvents::RESTORE_LEVEL_Y);
    _context.windowManager().removeWindowByType(ProductionWindow::NAME);
}

void ProductionManager::onUnlock(ProductionEvent& event) {
    ProductionInfo* slot = _floor->productions().at(event.index());
    const int cost = slot->unlockCost();
    // Without the supplies the slot stays locked and the window open.
    if (!checkFunds(CurrencyType::SOCIAL, cost)) return;

    reportPayment("unlock_production", cost, CurrencyType::SOCIAL, cost);
    dispatch<ResourceEvent>(SkelEvents::SOCIAL_CURRENCY, -cost, std::nullopt, StatisticSource::PRODUCTION);
    slot->unlock();
    // Shows the slot as open, and brings back the gold panel if it was the last locked one.
    refreshWindow();
}

void ProductionManager::onBuy(ProductionEvent& event) {
    ProductionInfo* slot = _floor->productions().at(event.index());
    // Noted before sell() changes the state, since the item and the source reported further down
    // depend on it.
    const bool producing = slot->state() == State::PRODUCTION;
    // The good may have been finished by the tick while the window was open. Then there is nothing
    // to speed up and nothing is charged.
    if (!producing && slot->state() != State::SELL) return closeWindow();

    // Read while the state still stands: speedCost has one price for PRODUCTION and another for
    // the rest, and after sell() a running production would be charged the price of a sale.
    const int cost = slot->speedCost();
    const auto item = producing ? ZentraStatisticsTypes::FINISH_KEPL : ZentraStatisticsTypes::STORE_GOODS;
    const auto source = producing ? StatisticSource::PRODUCE_AND_STORE : StatisticSource::STORE;
    ZentraIntegrationManager& publisher = _context.zentraIntegrationManager();
    // Reported ahead of the funds check, so an attempt without enough diamonds is counted too.
    publisher.report(ZentraStatisticsEvents::BUY_ATTEMPT, item, std::nullopt, "false");
    if (!checkFunds(CurrencyType::PREMIUM, cost)) return;

    // Diamonds skip the sale as well as the production.
    slot->setProductionFinishTime(0);
    // This clears the selling deadline but not the production one, which is why that is cleared
    // separately above.
    _floor->sell(slot);
    publisher.report(ZentraStatisticsEvents::BUY_SUCCESS, item, std::nullopt, "false");
    closeWindow();
    reportPayment(source, 1, CurrencyType::PREMIUM, cost);
    dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -cost, std::nullopt, source,
                            concat(static_cast<int>(_floor->type())));
}

void ProductionManager::reportPayment(std::string_view package, int count, CurrencyType currency, int cost) const {
    // The level reported is the number of floors.
    _context.statistics().sendPaymentStatistics(package, count, toString(currency), 0, 0,
                                                {{"promotion", 0}, {"cost", cost}, {"level", _floors->size()}});
}

void ProductionManager::sellAndCollect() {
    // Collected outside the condition below, where a true result on the left would skip the other
    // call. Both have to run, as one floor can have gold to collect and a good to put on sale.
    // Unlike a tap on the floor, this does not wait between the two.
    const bool collected = collect();
    if (gatherProduction() || collected) _floor->markerManager->removeMarkers();
}

void ProductionManager::onSell() {
    sellAndCollect();
    closeWindow();
}

void ProductionManager::onCollect() {
    sellAndCollect();
    _context.windowManager().removeWindow();
    dispatch(SkelEvents::RESTORE_LEVEL_Y);
}

}  // namespace skv
