#include "shelter/level/StreetTrip.h"

#include "elevators/Elevator.h"
#include "enums/GameMode.h"
#include "enums/SkelSounds.h"
#include "enums/StatisticSource.h"
#include "events/KeeplingOnFloorEvent.h"
#include "popups/arrivals/MoveInPremiumKeeplingFromQueueWindow.h"
#include "popups/arrivals/NoRoomInShelterWindow.h"
#include "residents/Celebrity.h"
#include "residents/CourierCollectFx.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "residents/arrivals/NextKeeplingSign.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/level/Camera.h"
#include "shelter/level/ElevatorService.h"
#include "shelter/level/OfferDelivery.h"
#include "shelter/level/Population.h"
#include "shelter/production/ProductionFloor.h"
#include "ui/windows/WindowManager.h"

namespace skv {
namespace {

constexpr int STREET = 0;
// In diamonds.
constexpr int PREMIUM_ARRIVAL_COST = 1;
constexpr double COURIER_PAUSE_SECONDS = 1;

bool mustBePaidFor(const Keepling& arrival) {
    return arrival.isPremium() && !arrival.isPremiumFree();
}

}  // namespace

void StreetTrip::onKeeplingInQueue() {
    _level.dispatch(SkelEvents::KEEPLING_IN_QUEUE);
    _shelter.elevator->addEventListener(SkelEvents::ELEVATOR_CLICKED, this, &StreetTrip::callElevatorOnGround);
}

void StreetTrip::onKeeplingLeft() {
    _level.dispatch(SkelEvents::KEEPLING_LEFT);
}

void StreetTrip::callElevatorOnGround() {
    if (!_shelter.camera->cutsceneOn()) onQueueCall();
}

// A second call would put the controls away under the passenger, or have him paid for twice.
bool StreetTrip::underWay() const {
    const Elevator& car = *_shelter.elevator;
    return car.calledFloor() == STREET || contains(_shelter.queue->waitingKeeplings(), car.keepling());
}

// On the way to and from the tunnel the street is still on the screen, but the ride could not be steered, and the
// shelter's controls would come back over a passenger waiting in the car.
void StreetTrip::onQueueCall() {
    const GameMode mode = _context.gameMode;
    if (_level.queueEmpty() || underWay() || mode == GameMode::TRAINING_MODE || mode == GameMode::TUNNEL_MODE ||
        _context.windowManager().isWindowUpByType(SkelWindows::AVATAR_WINDOW)) {
        return;
    }
    // A car booked for another trip refuses the call, and bringing the controls up and away again for it would
    // release that trip's button, or leave its passenger waiting in the car for a button that is gone.
    const bool booked = _shelter.elevator->calledFloor() == Elevator::NOT_CALLED && book();
    receive(*_shelter.queue->peekFirstKeeplingFromQueue(), booked);
}

bool StreetTrip::book() {
    _shelter.elevator->removeEventListener(SkelEvents::ELEVATOR_CLICKED, this, &StreetTrip::callElevatorOnGround);
    _level.dispatch(SkelEvents::ELEVATOR_MODE);
    return _shelter.elevatorService->call({.floor = STREET, .onArrived = [this] { onCarAtStreet(); }});
}

void StreetTrip::receive(Keepling& arrival, bool booked) {
    if (arrival.desiredFloor() == STREET) {
        const int home = _shelter.residentialManager->findFreeFloor();
        arrival.setDesiredFloor(home);
        arrival.setHomeFloor(home);
        if (home != STREET) arrival.resetHudText();
    }

    if (arrival.desiredFloor() == STREET) {
        turnAway(arrival);
        if (booked) _level.elevatorModeOff();
    } else if (mustBePaidFor(arrival)) {
        if (booked) askForPayment(arrival);
    } else if (auto* expert = as<Celebrity>(&arrival)) {
        expert->introduce();
    }
}

void StreetTrip::turnAway(Keepling& arrival) {
    if (mustBePaidFor(arrival)) {
        _shelter.queue->removeKeepling(&arrival);
        return _shelter.offerDelivery->startKeeplingFamilyPromotion(OfferDelivery::Origin::PREMIUM_ARRIVAL, &arrival);
    }
    const auto window = _context.windowManager().open<NoRoomInShelterWindow>();
    _homeless = &arrival;
    window->init(*arrival.avatar());
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &StreetTrip::onNoRoomClosed);
}

void StreetTrip::onNoRoomClosed() {
    Keepling* arrival = std::exchange(_homeless, nullptr);
    if (contains(_shelter.queue->waitingKeeplings(), arrival)) _shelter.queue->moveToQueueEnd(arrival);
}

void StreetTrip::askForPayment(Keepling& arrival) {
    // A button that an earlier trip left pressed would carry the arrival down unpaid.
    _level.elevatorButtonState(false);
    const auto window = _context.windowManager().open<MoveInPremiumKeeplingFromQueueWindow>();
    _paymentWindow = window;
    window->init(&arrival, PREMIUM_ARRIVAL_COST);
    window->addEventListener(SkelEvents::OK, this, &StreetTrip::onPaymentAccepted);
    window->addEventListener(SkelEvents::CANCEL, this, &StreetTrip::onPaymentRefused);
    window->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &StreetTrip::onPaymentRefused);
}

void StreetTrip::onPaymentAccepted() {
    const int cost = _paymentWindow->getMoveInCost();
    const Ref<Keepling> arrival = _paymentWindow->getKeeplingThatMovesIn();
    if (!underWay()) return closePaymentWindow();
    if (!checkFunds(CurrencyType::PREMIUM, cost)) return;

    closePaymentWindow();
    // Paying saves the game, and a restart on the way down must not ask for the price again.
    arrival->setIsPremiumFree(true);
    payDiamonds(cost, StatisticSource::BOUGHT_PREMIUM_KEEPLING, "premium_keepling");
    _level.dispatch<KeeplingOnFloorEvent>(arrival, arrival->desiredFloor(),
                                          SkelEvents::MOVE_IN_PREMIUM_KEPL_FROM_QUEUE);
    _shelter.elevatorService->commit();
}

void StreetTrip::onPaymentRefused() {
    closePaymentWindow();
    _level.elevatorModeOff();
}

void StreetTrip::closePaymentWindow() {
    Window* window = std::exchange(_paymentWindow, nullptr).get();
    window->removeListenersOf(this);
    window->closeWindow();
}

void StreetTrip::onCarAtStreet() {
    const Ref<Keepling> arrival = _level.queueEmpty() ? nullptr : _shelter.queue->getKeeplingToElevator();
    if (!arrival || arrival->desiredFloor() <= STREET) return _level.elevatorModeOff();

    _shelter.elevatorService->board(*arrival, {.onInside = [this] { onArrivalInside(); },
                                               .onOut = [this](KeeplingOnFloorEvent& event) { onArrivalOut(event); }});
    if (Floor* floor = _shelter.floor(arrival->desiredFloor())) floor->waveAllKeeplings();
}

void StreetTrip::onArrivalInside() {
    _shelter.queue->onKeeplingInElevator();
    _shelter.sign->allowToTouch();
}

void StreetTrip::onArrivalOut(KeeplingOnFloorEvent& event) {
    Keepling& arrival = *event.keepling();
    if (event.floor() == STREET) {
        _shelter.queue->onKeeplingLeftOnGroundFromElevator(&arrival);
    } else {
        _shelter.elevatorService->reportTransport(arrival.getType());
        _shelter.queue->onKeeplingWentToFloor(&arrival);
        // An expert is let out below the last floor, and waits there for one of his own.
        Floor* floor = as<Celebrity>(&arrival) ? nullptr : _shelter.floor(event.floor());
        if (floor) {
            arrival.homeFloor() > STREET ? moveIn(arrival, *floor) : deliverCourier(arrival, *floor);
            floor->checkState();
        }
    }
    _level.dispatch(SkelEvents::KEEPLING_ON_FLOOR);
}

void StreetTrip::deliverCourier(Keepling& courier, Floor& floor) {
    makeRef<CourierCollectFx>(_context, floor.y(), courier.bonus() ? courier.bonus()->parameter : 0, _level, courier);
    _shelter.population->watchExit(floor);
    floor.addKeeplingThatWillLeaveToTheRightWithPause(&courier, COURIER_PAUSE_SECONDS);
    _shelter.population->addPasserBy(courier);
}

void StreetTrip::moveIn(Keepling& newcomer, Floor& floor) {
    newcomer.sendMovieInStats(newcomer.origin(), floor);
    floor.addKeepling(&newcomer);
    newcomer.showTimedHudWithHead();
    _shelter.population->addLivingKeepling(newcomer);
    _level.playSound(SkelSounds::KEEPLING_MOVE_IN);

    // The first resident without a job brings up the markers of floors that could hire.
    if (_context.numberOfFreeKeeplings != 1) return;
    for (Floor* production : _shelter.floorsOf<ProductionFloor>()) production->checkState();
}

}  // namespace skv
