/*
 * Carries a floor's goods from a free slot through production, waiting, sale and collection, and
 * keeps its pictures, markers and workers in step with that. A change of slot state goes through
 * setSlotState, which writes the state and then has checkState work out the whole display from the
 * slots and workers as they now stand. Deadlines are set before the state that uses them. While a
 * good flies to the clock its slot is still FREE, so _startingProduction holds the floor busy in
 * the meantime. The slots come from saved records, or from the content's list of goods when there
 * are none.
 */
#include "shelter/production/ProductionFloor.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "enums/FriendType.h"
#include "enums/SkelSounds.h"
#include "hud/Hud.h"
#include "platform/Random.h"
#include "residents/Celebrity.h"
#include "residents/Workaholic.h"
#include "shelter/production/InstantProduceFX.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using State = ProductionStateType;

constexpr Point FIRST_SEAT{350, 182};
constexpr double SEAT_PITCH = 30;
constexpr double SEATED_GOOD_Y = 185;
constexpr double SMALL_GOOD_SCALE = 0.2;
constexpr double FLIGHT_SECONDS = 0.5;
// Goods pass in front of the markers and the clock, which lie deeper in the canvas.
constexpr int GOOD_INDEX = 4;

// Where a new worker heads for.
constexpr double WORK_AREA_LEFT = 200;
constexpr double WORK_AREA_WIDTH = 300;

// Indexes 0, 1 and 2 give 350, 380 and 410.
double seatX(int index) {
    return FIRST_SEAT.x + SEAT_PITCH * index;
}

}  // namespace

ProductionFloor::ProductionFloor(IContext& context, const Ref<FloorState>& state, int ordinal)
    : Floor(context, state), _numberOfProductionFloors(ordinal) {
    // Until the answer comes the percentages are zero, and a skilled worker adds nothing to a
    // reward.
    context.content().getKeeplingsProductionBonus()->then(
        this, [this](const SkillBonuses& percentages) { _keeplingsProductionBonus = percentages; });
    // Saved records become slots at once, and then the request below does nothing. It asks for
    // goods when the floor has an id but no records yet.
    makeSlots();
    requestGoods();
    for (int i = 0; i < MAX_SLOTS; ++i) _canvas->addPicture("slot_item", {seatX(i), FIRST_SEAT.y});
}

// Slots

void ProductionFloor::setId(int id) {
    Floor::setId(id);
    // The id may still have been 0 when the constructor asked, so the request is made again here.
    requestGoods();
}

void ProductionFloor::requestGoods() {
    if (id() != 0 && _state->productions.empty()) {
        _context.content().getProducts(id())->then(this, &ProductionFloor::onGoods);
    }
}

void ProductionFloor::onGoods(const std::vector<int>& goods) {
    // The constructor and setId may both have asked. A second answer must not add the same goods
    // again.
    if (!_productions.empty()) return;
    for (int i = 0; i < std::min(count(goods), MAX_SLOTS); ++i) {
        const Ref<ProductionState> record = _state->productions.emplace_back(makeRef<ProductionState>());
        // Slot numbers count from 1, as the content's tables do, while _productions is indexed
        // from 0.
        record->id = goods[i];
        record->floor = _numberOfProductionFloors;
        record->slot = i + 1;
    }
    makeSlots();
}

void ProductionFloor::makeSlots() {
    for (int i = 0; i < std::min(count(_state->productions), MAX_SLOTS); ++i) {
        // No table row answers a number out of range, and the floor would wait for that good for ever.
        ProductionState& record = *_state->productions[i];
        // A record at index 1 whose slot number is 0 or 7 becomes slot 2.
        if (record.slot < 1 || record.slot > MAX_SLOTS) record.slot = i + 1;
        if (record.floor < 1) record.floor = _numberOfProductionFloors;
        // The info shares the record with the floor's state, so the states and deadlines set
        // through it land in the floor's own data.
        _productions.push_back(makeRef<ProductionInfo>(_context, _state->productions[i], isPremium()));
        _productions.back()->addEventListener(SkelEvents::READY, this, &ProductionFloor::onSlotReady);
    }
}

void ProductionFloor::onSlotReady() {
    // With three slots the first two READY events change nothing, and the third draws the floor. A
    // later READY, after a refresh, draws it again.
    if (std::ranges::all_of(_productions, [](const auto& slot) { return slot->ready(); })) checkState();
}

void ProductionFloor::onBasicTutorialEnded() {
    // Replaces the short production time of the tutorial with the one in the content. A deadline
    // that is already set stays as it is.
    for (const auto& slot : _productions) slot->refresh();
}

bool ProductionFloor::hasSlotIn(State state) const {
    return std::ranges::any_of(_productions, [state](const auto& slot) { return slot->state() == state; });
}

bool ProductionFloor::hasLocked() const {
    return std::ranges::any_of(_productions, [](const auto& slot) { return !slot->unlocked(); });
}

// A good that flies to the clock has taken its slot already, though the slot becomes its own only as it lands.
bool ProductionFloor::allSlotsFree() const {
    return !_startingProduction &&
           std::ranges::all_of(_productions, [](const auto& slot) { return slot->state() == State::FREE; });
}

int ProductionFloor::slotIndex(const ProductionInfo* slot) const {
    // The slot must be one of this floor's own, since there is no index to take for another.
    return indexOf(_productions, slot).value();
}

// The round of a good

void ProductionFloor::setSlotState(ProductionInfo* slot, State state) {
    // The state goes first, because checkState reads it back from the slot.
    slot->setState(state);
    checkState();
}

void ProductionFloor::produce(ProductionInfo* slot, Point from) {
    // Set before the flight and cleared as it lands, so that isBusy refuses a second good in the
    // half second in which this slot still counts as FREE.
    _startingProduction = true;
    // The point is on the stage, and the canvas's own position is taken off to get a point on the
    // canvas.
    SkelSprite* good = addGoodPicture(slot, {from.x - _canvas->globalX(), from.y - _canvas->globalY()}, 1);
    _context.engine()
        .tween(good, FLIGHT_SECONDS)
        .moveTo(CLOCK_PLACE.x, CLOCK_PLACE.y)
        .scale(SMALL_GOOD_SCALE)
        .onComplete(this, [this, slot, good] {
            _context.layers().discard(good);
            _startingProduction = false;
            // The time counts from the landing, not from the tap: 120 seconds give now + 120000
            // milliseconds. It must be set before the state, because the clock is drawn from it
            // and a slot in PRODUCTION with a deadline of 0 would count as done.
            slot->setProductionFinishTime(_context.now() + Millis{1000} * slot->productionTime());
            setSlotState(slot, State::PRODUCTION);
        });
}

// Skips the production, so no deadline is set. Touch stays off until the effect reports its end in
// onInstantProduceFinished, which turns it on again.
void ProductionFloor::instantProduce(ProductionInfo* slot, SkelSprite* avatar) {
    disableTouch();
    setSlotState(slot, State::READY_TO_SELL);
    // The state change has just drawn markers for the new state. They are cleared away during the
    // effect, except for the goods marker, which it needs as the target of its boxes.
    markerManager->removeMarkers();
    markerManager->addGoodsMarker();

    _instantProduce = _canvas->addNew<InstantProduceFX>({});
    _instantProduce->addEventListener(SkelEvents::FX_FINISHED, this, &ProductionFloor::onInstantProduceFinished);
    _instantProduce->init(getGoodsMarker(), avatar);
    // The effect is created after the floor was highlighted, so it has to be told separately.
    if (_highlighted) _instantProduce->highlightAll();
    for (const auto& worker : _keeplings) worker->hideHud();
}

void ProductionFloor::onInstantProduceFinished(Event& event) {
    // Cleared before the event is passed on, so a listener that asks isInstantProduce hears that
    // it is over.
    _instantProduce = nullptr;
    // Brings back the markers that were cleared away for the effect.
    checkState();
    enableTouch();
    for (const auto& worker : _keeplings) {
        // Among the workers whose display was hidden at the start, the ones marked isFriend get it
        // back.
        if (worker->hud() && worker->hud()->isFriend) worker->showHud();
    }
    relay(event);
}

void ProductionFloor::readyToSell(ProductionInfo* slot) {
    slot->setProductionFinishTime(0);
    setSlotState(slot, State::READY_TO_SELL);
    // The flight from the clock to the marker is decoration. When the canvas has no parent or the
    // slot is not loaded yet, the state still changes and the event is still sent.
    if (_canvas->parent() && slot->ready()) {
        SkelSprite* good = addGoodPicture(slot, CLOCK_PLACE, SMALL_GOOD_SCALE);
        const Point marker = placeOf(*getGoodsMarker());
        // Hidden while the good is on its way, so that the marker seems to be what has landed.
        getGoodsMarker()->setAlpha(0);
        _context.engine().tween(good, FLIGHT_SECONDS).moveTo(marker.x, marker.y).onComplete(this, [this, good] {
            getGoodsMarker()->setAlpha(1);
            _context.layers().discard(good);
        });
    }
    dispatch(SkelEvents::READY_TO_SELL);
}

// Call this right before startSelling. The picture is stored as the slot's seat, so showSeats
// finds the seat taken and adds no second one; a checkState in between, with the slot not yet in
// SELL, would discard it. A slot that is not loaded gives null.
SkelSprite* ProductionFloor::prepareSelling(const ProductionInfo* slot) {
    if (!slot->ready()) return nullptr;
    return _slots.at(slotIndex(slot)) = addGoodPicture(slot, placeOf(*getGoodsMarker()), 1);
}

void ProductionFloor::startSelling(ProductionInfo* slot) {
    slot->setSellingFinishTime(_context.now() + Millis{1000} * slot->sellingTime());
    setSlotState(slot, State::SELL);
    playSound(SkelSounds::POPUP);
}

// The slot may come from SELL, or straight from PRODUCTION when diamonds pay for both.
void ProductionFloor::sell(ProductionInfo* slot) {
    slot->setSellingFinishTime(0);
    setSlotState(slot, State::COLLECT);
    dispatch(SkelEvents::COLLECT);
}

int ProductionFloor::collect(ProductionInfo* slot) {
    // The reward does not depend on the state, so it can still be counted after the slot is free.
    setSlotState(slot, State::FREE);
    return collectCount(slot);
}

int ProductionFloor::collectCount(ProductionInfo* slot) const {
    return slot->reward() + getKeeplingsBonus(slot);
}

// Skill 1 reads the first percentage. Rounding up is done per worker and not on the sum: 5 per
// cent of a reward of 50 is 2.5 and counts as 3, so two such workers bring 6, not 5.
int ProductionFloor::getKeeplingsBonus(const ProductionInfo* slot) const {
    int bonus = 0;
    for (const auto& worker : _keeplings) {
        const int skill = std::min(worker->getSkill(type()), Keepling::MAX_SKILL);
        if (skill > 0)
            bonus += roundUp(static_cast<double>(_keeplingsProductionBonus[skill - 1]) * slot->reward() * 0.01);
    }
    return bonus;
}

void ProductionFloor::finishProduction() {
    for (const auto& slot : _productions) {
        if (slot->state() == State::PRODUCTION) readyToSell(slot);
    }
}

void ProductionFloor::finishSelling() {
    for (const auto& slot : _productions) {
        if (slot->state() == State::SELL) sell(slot);
    }
}

int ProductionFloor::finishNowCost() const {
    // The answer when nothing is being made. Since isBusy allows one production at a time, the
    // loop has at most one price to find in normal play.
    int cost = ProductionInfo::LEAST_PRODUCTION_SPEED_COST;
    for (const auto& slot : _productions) {
        if (slot->state() == State::PRODUCTION) cost = slot->speedCost();
    }
    return cost;
}

// Workers and visitors

// Workaholics and passers-by were never among the jobless, nor were the extras of a staged scene.
void ProductionFloor::countAsHired(const Keepling& keepling) {
    if (as<const Workaholic>(&keepling) || keepling.bonus() || contains(_keeplings, &keepling)) return;
    // Kept at 0 or above, since showMarkers offers hiring while the number is positive.
    _context.numberOfFreeKeeplings = std::max(_context.numberOfFreeKeeplings - 1, 0);
}

void ProductionFloor::addKeepling(Keepling* keepling) {
    // Counted first, because a worker who is already in _keeplings is not counted again.
    countAsHired(*keepling);
    Floor::addKeepling(keepling);
    checkState();
}

void ProductionFloor::addKeeplingFromTheRight(Keepling* keepling) {
    // A keepling who already has a work floor does not come from the jobless.
    if (keepling->workFloor() <= 0) countAsHired(*keepling);
    Floor::addKeeplingFromTheRight(keepling);
}

void ProductionFloor::keeplingArrivedFromTheRight(Keepling* keepling) {
    giveRandomSpeed(*keepling);
    // The listener is in place before the walk begins, and goes after one call. The floor is drawn
    // anew when the worker gets there.
    keepling->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &ProductionFloor::checkState);
    // A draw of 0.5 leads to 200 + 0.5 * 300 = 350.
    keepling->walkTo(WORK_AREA_LEFT + _context.random().next() * WORK_AREA_WIDTH);
}

void ProductionFloor::setKeepling(Keepling* keepling) {
    Floor::setKeepling(keepling);
    checkState();
}

void ProductionFloor::removeKeepling(Keepling* keepling) {
    Floor::removeKeepling(keepling);
    checkState();
}

// Two gifts work on the goods: CONSUMENT ends the running sales, and INVENTOR the running
// production. Others are left to the base class.
void ProductionFloor::addBonus(Keepling* visitor) {
    const std::string gift = visitor->bonus() ? visitor->bonus()->type : "";
    if (gift == FriendType::CONSUMENT) {
        finishSelling();
    } else if (gift == FriendType::INVENTOR) {
        finishProduction();
    } else {
        Floor::addBonus(visitor);
    }
}

bool ProductionFloor::hasKeeplingsReadyToBeTrained(const Celebrity& celebrity) const {
    return std::ranges::any_of(
        _keeplings, [&](const auto& worker) { return worker->getSkill(celebrity.skillType()) < Keepling::MAX_SKILL; });
}

void ProductionFloor::onTrainingMode(Celebrity* celebrity) {
    markerManager->removeMarkers();
    _trainingMode = true;
    // With nobody left to train the floor goes dark, and gets neither a star marker nor cheering
    // workers.
    if (!hasKeeplingsReadyToBeTrained(*celebrity)) return setAsBlackedOut();
    markerManager->addStarMarker();
    for (const auto& worker : _keeplings) {
        if (_context.random().next() < 0.5) {
            worker->wave();
        } else {
            worker->jump();
        }
    }
}

void ProductionFloor::onTrainingModeOff() {
    markerManager->removeStarMarker();
    Floor::onTrainingModeOff();
}

// What the floor shows

void ProductionFloor::checkState() {
    // Slots may still change state during training, but drawing that would overwrite the star
    // marker and the workers' waving.
    if (_trainingMode) return;
    showMoods();
    showClock();
    showSeats();
    showMarkers();
}

// Work comes before waiting: with one good on sale and another ready to collect, the workers
// wander about and do not wave.
void ProductionFloor::showMoods() {
    if (isProducing() || isSelling()) {
        wonderAroundAllKeeplings();
    } else if (isCollect() || isReadyToSell()) {
        waveAllKeeplings();
    } else {
        idleKeeplings();
    }
}

void ProductionFloor::showClock() {
    for (const auto& slot : _productions) {
        if (slot->state() == State::PRODUCTION) addClock(slot->productionTimeLeft(), slot->file());
    }
    // Asked after the loop and about the whole floor, so that a slot without a production does not
    // take away another's clock.
    if (!isProducing()) removeClock();
}

// A good that is already there may be in mid-leap, and is left alone.
void ProductionFloor::showSeats() {
    for (int i = 0; i < count(_productions); ++i) {
        const ProductionInfo* slot = _productions[i];
        if (slot->state() != State::SELL) {
            // The seat is emptied along with the picture, so the slot's next sale gets a new one.
            if (_slots[i]) _context.layers().discard(std::exchange(_slots[i], nullptr));
        } else if (!_slots[i] && slot->ready()) {
            // For a good that did not leap here, such as one that was on sale in a saved record.
            _slots[i] = addGoodPicture(slot, {seatX(i), SEATED_GOOD_Y}, SMALL_GOOD_SCALE);
        }
    }
}

void ProductionFloor::showMarkers() {
    MarkerManager& markers = *markerManager;
    const auto slotsInUse =
        std::ranges::count_if(_productions, [](const auto& slot) { return slot->state() != State::FREE; });
    // Each slot in use takes up one worker. Three workers with one good on sale and one to collect
    // leave one idle, but a running production hides the marker whatever the numbers.
    const bool hasIdleHands = !isProducing() && numberOfKeeplings() > slotsInUse;
    const bool canHire = numberOfKeeplings() < MAX_WORKERS && _context.numberOfFreeKeeplings > 0;

    isReadyToSell() ? markers.addGoodsMarker() : markers.removeGoodsMarker();
    isCollect() ? markers.addSellMarker() : markers.removeSellMarker();
    hasIdleHands ? markers.addFreeMarker() : markers.removeFreeMarker();
    canHire ? markers.addHireMarker() : markers.removeHireMarker();
}

SkelSprite* ProductionFloor::addGoodPicture(const ProductionInfo* slot, Point at, double scale) {
    SkelSprite* good =
        _canvas->add(_context.imageManager().getCompressedSprite(slot->file(), _context.texturesPath() + "/"), at);
    good->setScale(scale);
    good->setIndex(GOOD_INDEX);
    good->setTouchable(false);
    // A picture added after the floor was highlighted would otherwise stay as it is.
    if (_highlighted) good->highlight();
    return good;
}

// On the canvas, also while the marker is not on display.
Point ProductionFloor::placeOf(const Marker& marker) const {
    return {markerManager->container->x() + marker.x(), markerManager->container->y() + marker.y()};
}

Point ProductionFloor::getMiniSlotPos(const ProductionInfo* slot) const {
    return {seatX(slotIndex(slot)) + 2, SEATED_GOOD_Y};
}

Point ProductionFloor::getGoldIconTopLeft() const {
    // Sums the nested offsets, from the canvas on the stage through the marker's container and the
    // marker to its icon.
    const Point marker = placeOf(*getGoldMarker());
    const SkelSprite& icon = *getGoldMarker()->icon();
    return {_canvas->globalX() + marker.x + icon.x(), _canvas->globalY() + marker.y + icon.y()};
}

void ProductionFloor::highlight() {
    Floor::highlight();
    if (_instantProduce) _instantProduce->highlightAll();
}

void ProductionFloor::greyOut() {
    Floor::greyOut();
    if (_instantProduce) _instantProduce->greyOutAll();
}

}  // namespace skv
