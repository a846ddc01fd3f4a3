// A floor's record, its construction and opening, and its taps. FloorLook.cpp and FloorResidents.cpp hold the rest.
#include "shelter/floors/Floor.h"

#include "data/records/CurrencyManager.h"
#include "enums/FriendType.h"
#include "enums/GameMode.h"
#include "enums/SkelSounds.h"
#include "enums/ZentraStatisticsEvents.h"
#include "enums/ZentraStatisticsTypes.h"
#include "events/FloorBuildFinishedEvent.h"
#include "events/MarkerStateChangeEvent.h"
#include "events/NotEnoughFundsEvent.h"
#include "residents/Keepling.h"
#include "shelter/floors/Blackout.h"
#include "shelter/floors/BuildingFloor.h"
#include "shelter/floors/Clock.h"
#include "shelter/floors/FloorGates.h"
#include "ui/TimerWithReload.h"
#include "vantor/Numbers.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

constexpr double MILLIS_PER_HOUR = 60 * 60 * 1000;
// The hammers are heard once more this close to the end.
constexpr int LAST_SECONDS = 3;
constexpr double GATES_CLOSED_DELAY_MILLIS = 50;

}  // namespace

Floor::Floor(IContext& context, const Ref<FloorState>& state)
    : ToDoFloor(context),
      _state(state),
      _canvas(makeRef<SkelSprite>(context)),
      _clock(_canvas->addNew<Clock>(CLOCK_PLACE, getFontStyle())),
      _blackoutQuad(makeBlackout(context, IContext::TILE_SIZE)) {
    markerManager = makeRef<MarkerManager>(context, *_canvas);
    markerManager->addEventListener(SkelEvents::MARKER_STATE_CHANGED, this, &Floor::onMarkerStateChanged);
    // The floor's own setBuildingState() does not tell the marker manager, so the starting state
    // is handed over here and openGates() hands over the opened one.
    markerManager->setBuildingState(buildingState());
    _clock->addEventListener(SkelEvents::INVALIDATED, this, &Floor::checkState);
}

void Floor::setFloorName(int textId) {
    // floorName() reads _name and not the record, so both are set before listeners hear of the
    // name.
    _name = _state->name = textId;
    dispatch(SkelEvents::FLOOR_NAME_LOADED);
}

void Floor::setBuildingState(BuildingState state) {
    _state->buildingState = state;
    // A look belongs to one building state. Clearing the flag lets the next init() build the new
    // one, so init() has to come after this call.
    _inited = false;
}

void Floor::onMarkerStateChanged(MarkerStateChangeEvent& event) {
    event.floorId = number();
    dispatchEvent(event);
}

void Floor::startBuild(double hours, bool canFinishNow, int finishNowPrice) {
    // Half an hour becomes 1,800,000 ms. The length is kept beside the finish time because tick()
    // needs it to limit the wait in a tutorial.
    _buildMillis = roundNearest<Millis>(hours * MILLIS_PER_HOUR);
    _state->buildingFinishTime = _context.now() + *_buildMillis;
    _state->floorCanFinishNow = canFinishNow;
    _state->floorFinishNowPrice = finishNowPrice;
}

void Floor::tick(double /*elapsedMillis*/) {
    if (buildingState() != BuildingState::IN_PROGRESS) return;
    const Millis now = _context.now();
    // Nothing of a tutorial is kept, and its player can only wait for the building it shows: a clock set back meanwhile
    // must not make it take longer than it was given.
    if (_context.tutorial && _buildMillis && _state->buildingFinishTime > now + *_buildMillis) {
        // Given 60,000 ms at time 100,000, the building ends at 160,000. If the clock falls back
        // to 40,000, the end moves to 100,000, which is one full minute away again.
        _state->buildingFinishTime = now + *_buildMillis;
    }
    // A record without a finish time counts as due now. Rounding to the nearest second means that
    // a building with 400 ms left is already finished.
    const int seconds = roundNearest(static_cast<double>(_state->buildingFinishTime.value_or(now) - now) / 1000);
    if (seconds <= 0) {
        // The state changes before the event goes out, so the next tick returns at its first check
        // and the event is not repeated.
        finishBuild();
        dispatch<FloorBuildFinishedEvent>(this);
    } else if (_buildingFloor) {
        // The flag is set as it is read, and only once the time is short, so a count of 3, 2, 1
        // sounds at 3. A late tick that skips 3 still sounds at 2.
        if (seconds <= LAST_SECONDS && !std::exchange(_lastSecondsSounded, true)) playSound(SkelSounds::BUILDING);
        _buildingFloor->onTimeChange(seconds);
    }
}

void Floor::onSpeedUp() {
    const auto report = [this](std::string_view step) {
        _context.zentraIntegrationManager().report(step, ZentraStatisticsTypes::FINISH_FLOOR, std::nullopt,
                                                   ZentraStatisticsTypes::FALSE);
    };
    const int price = _state->floorFinishNowPrice;
    report(ZentraStatisticsEvents::BUY_ATTEMPT);
    // A player who cannot pay gets the event with the price, and the building goes on as before.
    if (!_context.currencyManager().canAfford(CurrencyType::PREMIUM, price)) {
        return dispatch<NotEnoughFundsEvent>(SkelEvents::NOT_ENOUGH_FUNDS, CurrencyType::PREMIUM, price);
    }
    finishBuild();
    report(ZentraStatisticsEvents::BUY_SUCCESS);
    dispatch<FloorBuildFinishedEvent>(this, price);
}

void Floor::addBonus(Keepling* keepling) {
    if (keepling->bonus() && keepling->bonus()->type == FriendType::MINER) finishBuild();
}

// Shared by the countdown, the speed-up and the miner's gift. It sends no FloorBuildFinishedEvent:
// tick() and onSpeedUp() do that themselves, and onSpeedUp() adds the price.
void Floor::finishBuild() {
    if (_buildingFloor) _buildingFloor->onFloorBuilt();
    if (buildingState() != BuildingState::IN_PROGRESS) return;
    setBuildingState(BuildingState::READY_TO_OPEN);
    // Out of view, only the state changes. The look waits until the floor is shown.
    if (!visible()) return;
    init();
    playSound(SkelSounds::GATES_CLOSING);
}

void Floor::onGatesClosed() {
    removeBuildingSite();
    callAfter(GATES_CLOSED_DELAY_MILLIS, &Floor::announceGatesClosed);
}

void Floor::callAfter(double millis, void (Floor::*method)()) {
    const auto timer = makeRef<TimerWithReload>(_context, millis, 1);
    timer->addEventListener(Timer::TIMER, this, method);
    timer->start();
}

void Floor::onOpenButton() {
    if (_context.gameMode == GameMode::STANDARD_MODE) openGates();
}

void Floor::openGates() {
    // A second call while the gates slide ends here, so the slide and its events are not started
    // twice.
    if (isOpened()) return;
    setBuildingState(BuildingState::OPENED);
    markerManager->setBuildingState(BuildingState::OPENED);
    // Gates that open while they still close never finish closing, which is when the site is cleared otherwise.
    removeBuildingSite();
    // The opened look is built before the gates move, so that they uncover it.
    if (visible()) init();
    if (_gates) _gates->slideOpen();
    // The wait is as long as the slide, and _gates is held until it ends. FLOOR_OPENED follows
    // even when the floor had no gates to move.
    _context.engine().delay(FloorGates::SLIDE_SECONDS, this, [this] {
        _gates = nullptr;
        dispatch(SkelEvents::FLOOR_OPENED);
    });
    playSound(SkelSounds::GATES_OPENING);
    dispatch(SkelEvents::FLOOR_OPENING);
}

SkelButton* Floor::getSpeedUpButton() const {
    return _buildingFloor ? _buildingFloor->getSpeedUpButton() : nullptr;
}

SkelButton* Floor::getOpenButton() const {
    return _gates ? _gates->openButton() : nullptr;
}

SkelSprite* Floor::getLeftGate() const {
    return _gates ? _gates->left() : nullptr;
}

SkelSprite* Floor::getRightGate() const {
    return _gates ? _gates->right() : nullptr;
}

bool Floor::takesTaps() const {
    return _touchEnabled && _context.gameMode != GameMode::ELEVATOR_MODE && _context.gameMode != GameMode::TUNNEL_MODE;
}

void Floor::onClick(TouchEvent& event) {
    // takesTaps() is asked first, so the tracker does not follow touches while taps are off.
    if (takesTaps() && _tap.follow(event.getTouch(event.currentTarget))) {
        dispatch(SkelEvents::FLOOR_CLICKED, Event::BUBBLES);
    }
}

void Floor::click() {
    if (!takesTaps()) return;
    // Set before the dispatch, because listeners read it while they handle the click.
    fromToDoMarker = true;
    dispatch(SkelEvents::FLOOR_CLICKED, Event::BUBBLES);
}

void Floor::checkState() {
    if (!_trainingMode) wonderAroundAllKeeplings();
}

void Floor::onTrainingMode(Celebrity* /*celebrity*/) {
    markerManager->removeMarkers();
    _trainingMode = true;
    setAsBlackedOut();
}

void Floor::onTrainingModeOff() {
    // Cleared first, since checkState() leaves the residents alone as long as training is on.
    _trainingMode = false;
    checkState();
    setNotAsBlackedOut();
}

}  // namespace skv
