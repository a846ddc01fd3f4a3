// A trip from booking to delivery.
#include "elevators/Elevator.h"
#include "elevators/IElevatorAnimation.h"
#include "enums/SkelAchievements.h"
#include "enums/SkelSounds.h"
#include "events/ElevatorEvent.h"
#include "events/KeeplingOnFloorEvent.h"
#include "meta/AchievementManager.h"
#include "residents/Keepling.h"

namespace skv {
namespace {

// Where the passenger stands in the car, and where it walks out to.
constexpr double PASSENGER_OFFSET = 70;
constexpr double EXIT_X = 250;
// The achievements count rides in kilometres.
constexpr double FLOORS_IN_A_KILOMETRE = 500;

}  // namespace

bool Elevator::call(int floor, bool teleport) {
    if (_calledFloor >= 0) return false;
    _calledFloor = floor;
    _teleport = teleport;
    // A passenger still aboard means that this booking is for the next trip, and onWalkedOut must
    // not clear it with the old one.
    _bookedAhead = _keepling;
    return true;
}

void Elevator::start() {
    // The booking was cancelled while the last passenger walked out.
    if (_calledFloor < 0) return;
    // Actions and listeners left from an earlier trip would otherwise act on this one.
    _queuedActions.clear();
    removeAllElevatorModeListeners();
    setState(ElevatorState::AUTO_PILOT);
    if (_calledFloor == 0) playSound(SkelSounds::ELEVATOR_CALL);
}

void Elevator::removeAllElevatorModeListeners() {
    if (_keepling) _keepling->removeListenersOf(this);
}

void Elevator::getInKeepling(Keepling* keepling, ElevatorState next) {
    if (_calledFloor != keepling->startingFloor()) return;
    _keepling = keepling;
    keepling->clippable = false;
    keepling->setVisible(true);
    // The first entry tells onWalkedIn that boarding still stands, and the second is the state to
    // take after it. A cancellation during the walk replaces both with GET_OUT.
    _queuedActions.insert(_queuedActions.end(), {ElevatorState::KEEPLING_IN, next});
    setState(ElevatorState::GET_IN);
    _isReadyToStart = false;

    // Clears every listener for the end of a walk, so an earlier walk's handler can't answer for
    // this one.
    keepling->removeEventListeners(SkelEvents::KEEPLING_WALKED);
    keepling->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &Elevator::onWalkedIn);
    keepling->walkTo(x() + PASSENGER_OFFSET);
    _elevatorAnimation->openDoor(currentFloor());
    // Floors are numbered downwards: from 0 to 5 is down. With equal floors neither event is sent.
    if (currentFloor() < keepling->desiredFloor()) dispatch(SkelEvents::ELEVATOR_DOWN, Event::BUBBLES);
    if (currentFloor() > keepling->desiredFloor()) dispatch(SkelEvents::ELEVATOR_UP, Event::BUBBLES);
}

std::optional<ElevatorState> Elevator::takeQueuedAction() {
    if (_queuedActions.empty()) return std::nullopt;
    const ElevatorState action = _queuedActions.front();
    _queuedActions.pop_front();
    return action;
}

void Elevator::onWalkedIn() {
    // An empty queue counts as a cancellation too, and the passenger turns round at the door.
    if (takeQueuedAction() != ElevatorState::KEEPLING_IN) return getOut();

    _keeplingInside = true;
    addEventListener(SkelEvents::ELEVATOR_ON_FLOOR, this, &Elevator::checkDelivery);
    setState(ElevatorState::KEEPLING_IN);
    _keepling->setDirection(1);
    _elevatorAnimation->closeDoor(currentFloor());
    // On auto-pilot the target is the floor where the passenger boarded, so the car stays put
    // until the button is held.
    const ElevatorState next = takeQueuedAction().value_or(ElevatorState::AUTO_PILOT);
    if (next == ElevatorState::GET_OUT) {
        getOut();
    } else {
        setState(next);
    }
    dispatch(SkelEvents::KEEPLING_IN_ELEVATOR);
}

// True within half a tile of the destination. From there, letting go of the button no longer turns
// the car back, and a cancellation comes too late.
bool Elevator::isAlmostThere() const {
    return _state == ElevatorState::MANUAL_STEERING && _keepling->desiredFloor() != _keepling->startingFloor() &&
           std::abs(y() - ElevatorMotion::stopOf(_keepling->desiredFloor())) < IContext::TILE_SIZE / 2;
}

void Elevator::buttonState(bool held) {
    if (!_keeplingInside) return;
    if (held && _state == ElevatorState::AUTO_PILOT) {
        setState(ElevatorState::MANUAL_STEERING);
    } else if (!held && _state == ElevatorState::MANUAL_STEERING && !isAlmostThere()) {
        setState(ElevatorState::AUTO_PILOT);
    }
}

void Elevator::checkDelivery(ElevatorEvent& event) {
    // Takes an entry at each arrival event. A GET_OUT left by elevatorModeOff shows that the car
    // has brought a cancelled passenger back.
    const std::optional<ElevatorState> action = takeQueuedAction();
    const int descent = _keepling->desiredFloor() - _keepling->startingFloor();
    const bool delivered =
        _state == ElevatorState::MANUAL_STEERING && event.floor() == _keepling->desiredFloor() && descent != 0;
    const bool broughtBack = _state == ElevatorState::AUTO_PILOT && action == ElevatorState::GET_OUT;
    // Only rides downwards count: five floors add 5 / 500 = 0.01 kilometres.
    if (delivered && descent > 0) {
        _context.achievementManager().progressTiers(
            {SkelAchievements::ACHI46, SkelAchievements::ACHI47, SkelAchievements::ACHI48},
            descent / FLOORS_IN_A_KILOMETRE);
    }
    if (delivered || broughtBack) getOut();
}

void Elevator::getOut() {
    // The arrival event repeats on every tick at the target, so it must stop leading here once the
    // passenger is leaving.
    removeEventListener(SkelEvents::ELEVATOR_ON_FLOOR, this, &Elevator::checkDelivery);
    setState(ElevatorState::GET_OUT);
    _elevatorAnimation->openDoor(currentFloor());
    _keepling->walkTo(EXIT_X);
    _keepling->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &Elevator::onWalkedOut);
}

void Elevator::onWalkedOut(Event& event) {
    event.stopImmediatePropagation();
    _keepling->hideHud();
    _keeplingInside = false;
    // Sent while the passenger is still held, because the event carries it. The next line lets go
    // of it.
    dispatch<KeeplingOnFloorEvent>(_keepling, currentFloor());
    std::exchange(_keepling, nullptr)->clippable = true;
    // A booking made during this trip survives, and only its mark is cleared.
    if (!std::exchange(_bookedAhead, false)) {
        _calledFloor = NOT_CALLED;
        _centerOnElevator = false;
    }
    _elevatorAnimation->closeDoor(currentFloor());
    setState(ElevatorState::GO_HOME);
    _isReadyToStart = true;
    // Comes last, so that a listener which starts the next trip finds the passenger gone and the
    // state settled.
    dispatch(SkelEvents::ELEVATOR_READY_TO_START);
}

bool Elevator::elevatorModeOff() {
    _centerOnElevator = false;
    if (_state == ElevatorState::READY || _state == ElevatorState::GET_OUT || isAlmostThere()) {
        // The booking is dropped, but a passenger who is nearly there or walking out finishes the
        // trip.
        _calledFloor = NOT_CALLED;
        return false;
    }
    if (_keeplingInside) {
        setState(ElevatorState::AUTO_PILOT);
        // The car returns to the boarding floor, where checkDelivery takes this entry and lets the
        // passenger out. The booking stays until then.
        _queuedActions = {ElevatorState::GET_OUT};
    } else if (_state == ElevatorState::AUTO_PILOT) {
        _calledFloor = NOT_CALLED;
        setState(ElevatorState::GO_HOME);
    } else if (_state == ElevatorState::GET_IN) {
        // The walk in isn't interrupted. When it ends, onWalkedIn finds this entry and sends the
        // passenger out again.
        _queuedActions = {ElevatorState::GET_OUT};
    }
    return true;
}

}  // namespace skv
