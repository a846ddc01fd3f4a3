/*
 * Books the elevator car and carries each trip through its callbacks. call() stores a pick-up and
 * starts the car, at once or when it reports ready; onPickUpFloor() then runs onArrived, and
 * board() begins the ride, whose callbacks fire as the passenger gets in and out. Bookings that
 * must wait for a free car sit in a queue served by tick(). Stored callbacks are taken out of
 * their fields before they run, so that a callback can book or board again without being
 * overwritten.
 */
#include "shelter/level/ElevatorService.h"

#include "elevators/Elevator.h"
#include "enums/SkelAchievements.h"
#include "enums/StatisticSource.h"
#include "events/ElevatorEvent.h"
#include "events/KeeplingOnFloorEvent.h"
#include "meta/AchievementManager.h"
#include "residents/Keepling.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/floors/Floor.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"

namespace skv {

bool ElevatorService::call(PickUp pickUp) {
    Elevator& car = *_shelter.elevator;
    // A refused pick-up is dropped without running either of its callbacks; the caller learns of
    // it from the return value.
    if (!car.call(pickUp.floor, pickUp.how.teleport)) {
        car.setCenterOnElevator(true);
        _level.dispatch(SkelEvents::KEEPLING_ON_FLOOR);
        return false;
    }
    // Copied first, because the move on the next line gives the pick-up away and announce() still
    // needs these flags.
    const ElevatorCall how = pickUp.how;
    _pickUp = std::move(pickUp);
    announce(how);
    if (car.isReadyToStart()) {
        start();
    } else {
        car.addEventListenerOnce(SkelEvents::ELEVATOR_READY_TO_START, this, &ElevatorService::onReadyToStart);
    }
    return true;
}

void ElevatorService::announce(ElevatorCall how) {
    if (how.announce) _level.dispatch(SkelEvents::ELEVATOR_MODE);
    if (how.follow) _shelter.elevator->setCenterOnElevator(true);
}

// The end of the last ride has wiped the booking and put the controls away.
void ElevatorService::onReadyToStart() {
    // A cancel during the wait empties the pick-up but leaves this listener in place, so there may
    // be nothing to start.
    if (!_pickUp) return;
    _shelter.elevator->call(_pickUp->floor, _pickUp->how.teleport);
    announce(_pickUp->how);
    start();
}

void ElevatorService::start() {
    Elevator& car = *_shelter.elevator;
    if (car.calledFloor() == 0) _shelter.queue->setElevatorInUse(true);
    // Not a one-time listener: the car may report other floors on its way, and onPickUpFloor()
    // removes it at the right one.
    car.addEventListener(SkelEvents::ELEVATOR_ON_FLOOR, this, &ElevatorService::onPickUpFloor);
    car.start();
}

bool ElevatorService::isFree() const {
    return _shelter.elevator->isReadyToStart() && _shelter.elevator->calledFloor() == Elevator::NOT_CALLED;
}

void ElevatorService::whenFree(std::function<void()> book) {
    if (isFree()) return book();
    _awaitingFreeCar.push_back(std::move(book));
}

void ElevatorService::tick(double elapsedMillis) {
    if (!_awaitingFreeCar.empty() && isFree()) {
        // One booking a tick, taken off the queue before it runs, since it may itself call
        // whenFree() and add to the queue.
        const auto book = std::move(_awaitingFreeCar.front());
        _awaitingFreeCar.pop_front();
        book();
    }
    _shelter.elevator->buttonState(_buttonPressed || _committed);
    _shelter.elevator->tick(elapsedMillis);
}

void ElevatorService::onElevatorOnFloor(ElevatorEvent& event) {
    if (event.floor() == 1) _shelter.queue->setElevatorInUse(false);
    _level.dispatchEvent(event);
}

void ElevatorService::onPickUpFloor(ElevatorEvent& event) {
    // For a pick-up on floor 5, a report of floor 3 is ignored. With the pick-up cancelled, the
    // first report of any floor just removes the listener.
    if (_pickUp && event.floor() != _pickUp->floor) return;
    _shelter.elevator->removeEventListener(SkelEvents::ELEVATOR_ON_FLOOR, this, &ElevatorService::onPickUpFloor);
    const auto pickUp = std::exchange(_pickUp, std::nullopt);
    if (pickUp && pickUp->onArrived) pickUp->onArrived();
}

void ElevatorService::board(Keepling& passenger, Ride ride) {
    Elevator& car = *_shelter.elevator;
    _ride = std::move(ride);
    car.addEventListenerOnce(SkelEvents::KEEPLING_IN_ELEVATOR, this, &ElevatorService::onPassengerInside);
    car.addEventListenerOnce(SkelEvents::KEEPLING_ON_FLOOR, this, &ElevatorService::onPassengerOut);
    car.getInKeepling(&passenger, _ride.steering);
}

void ElevatorService::onPassengerInside() {
    // Takes only this callback; onOut has to stay for the end of the ride.
    if (const auto onInside = std::exchange(_ride.onInside, {})) onInside();
}

void ElevatorService::onPassengerOut(KeeplingOnFloorEvent& event) {
    _committed = false;
    if (const auto onOut = std::exchange(_ride, {}).onOut) onOut(event);
}

void ElevatorService::elevatorModeOff() {
    Elevator& car = *_shelter.elevator;
    // A commitment holds only while there is a pick-up or a passenger to deliver; with neither it
    // is dropped below and the cancel goes ahead.
    if (_committed && (_pickUp || car.keepling())) return;
    _committed = false;

    const bool turnedBack = car.elevatorModeOff();
    const auto pickUp = std::exchange(_pickUp, std::nullopt);
    if (pickUp && pickUp->onCancelled) pickUp->onCancelled();
    // Too close to the floor to turn back: the ride is delivered. Without the button held, new speeds arriving now
    // would plan the last stretch afresh, the car would swing back up out of reach of the floor and head home with
    // nobody left to steer it.
    if (!turnedBack && car.state() == ElevatorState::MANUAL_STEERING) commit();
    // The ride goes on, so its callbacks are kept and the steps for a returning car are skipped.
    if (!turnedBack) {
        if (count(_shelter.queue->waitingKeeplings()) > 1) checkIfThereIsKeeplingInQueue();
        return;
    }

    // onOut is kept, as a passenger carried back still has to get out.
    _ride.onInside = {};
    if (car.keepling() && _shelter.floor(car.keepling()->desiredFloor())) {
        for (const auto& floor : _shelter.floors->snapshot()) floor->checkState();
    }
    if (car.isReadyToStart()) {
        checkIfThereIsKeeplingInQueue();
    } else {
        car.addEventListener(SkelEvents::ELEVATOR_READY_TO_START, this,
                             &ElevatorService::checkIfThereIsKeeplingInQueue);
    }
    _level.dispatch(SkelEvents::KEEPLING_ON_FLOOR);
}

void ElevatorService::checkIfThereIsKeeplingInQueue() {
    // Removed here rather than by a one-time listener, so that a direct call also clears a check
    // still waiting for the car.
    _shelter.elevator->removeEventListener(SkelEvents::ELEVATOR_READY_TO_START, this,
                                           &ElevatorService::checkIfThereIsKeeplingInQueue);
    _shelter.queue->checkIfThereIsKeeplingInQueue();
}

void ElevatorService::reportTransport(std::string_view passengerType) const {
    _context.statistics().sendActionStatistics(StatisticSource::ELEVATOR_TRANSPORT, {{"keepling", passengerType}});
    _context.achievementManager().progressTiers(
        {SkelAchievements::ACHI4, SkelAchievements::ACHI5, SkelAchievements::ACHI6});
}

}  // namespace skv
