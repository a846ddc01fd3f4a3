// Handing the front arrival to the elevator, and the cut-scene in which a sped-up resident jumps the queue.
#include "elevators/Elevator.h"
#include "events/CutsceneEvent.h"
#include "residents/Celebrity.h"
#include "residents/Courier.h"
#include "residents/arrivals/CarDispatch.h"
#include "residents/arrivals/ExpertArrivals.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "residents/arrivals/Street.h"
#include "shelter/floors/Floor.h"
#include "ui/TimerWithReload.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

void KeeplingQueueManager::watchElevator(Elevator* elevator) {
    _elevator = elevator;
}

// With no elevator being watched the answer is true, so a missing elevator does not hold anything
// up.
bool KeeplingQueueManager::isElevatorFree() const {
    return !_elevator || (_elevator->calledFloor() == Elevator::NOT_CALLED && _elevator->isReadyToStart());
}

void KeeplingQueueManager::onQueueTouched(TouchEvent& event) {
    if (_context.tutorial) return;
    // The touch goes to _tap first, even during the cut-scene, so the tap's state keeps up with
    // the finger. Only the call for the elevator is held back while _speededUpKeepling is set.
    if (_tap.follow(event.getTouch(_touchableQuad)) && !_speededUpKeepling) dispatch(SkelEvents::ELEVATOR_MODE);
}

void KeeplingQueueManager::setElevatorInUse(bool inUse) {
    _elevatorInUse = inUse;
    if (inUse) {
        _timerForGuestLeaving->reset();
    } else {
        _timerForGuestLeaving->start();
    }
}

// The resident returned stays at the front of _waitingKeeplings. He leaves the list in
// onKeeplingWentToFloor, so a ride that comes to nothing needs no reinsertion.
Ref<Keepling> KeeplingQueueManager::getKeeplingToElevator() {
    if (!isThereKeeplingAwaitingInQueue()) return nullptr;
    stepToPlace(1);
    showDestination(*_waitingKeeplings.front());
    return _waitingKeeplings.front();
}

void KeeplingQueueManager::onKeeplingInElevator() {
    if (isThereKeeplingAwaitingInQueue()) endCutsceneOf(*_waitingKeeplings.front());
}

void KeeplingQueueManager::onKeeplingWentToFloor(Keepling* keepling) {
    // A trip that began on any floor but 0 did not start from this queue, so the lists and timers
    // stay as they are.
    if (keepling->startingFloor() != 0) return;
    removeFirst(_waitingKeeplings, keepling);
    // He may have been marked to leave before the elevator took him. The mark and this object's
    // listeners on him go together, or his later events would still be handled here as those of
    // somebody leaving.
    if (removeFirst(_keeplingToRemove, keepling)) keepling->removeListenersOf(this);
    tryToStartTimerToQueue();

    if (auto* expert = as<Celebrity>(keepling)) {
        _experts->setWaitingCelebrity(*expert);
    } else if (!as<Courier>(keepling)) {
        // The floor does not count the newcomer yet.
        const Floor* floor = floorAt(keepling->desiredFloor());
        // With a count of 1 the newcomer takes the last place, so those still waiting for that
        // floor have to give up. Experts and couriers skip this test.
        if (floor && floor->numberOfKeeplingsThatCanBeAdded() <= 1) leaveKeeplingsWaitingToFloor(floor->number());
    }
    stepToPlace(0);
    checkIfThereIsKeeplingInQueue();
}

void KeeplingQueueManager::onKeeplingLeftOnGroundFromElevator(Keepling* keepling) {
    if (Floor* floor = floorAt(keepling->desiredFloor())) floor->checkState();
    keepling->setDirection(-1);
    // An expert is spared the departure that other premium residents face, but not the one for a
    // full floor. Whoever stays gets his bubble back.
    if ((keepling->isPremium() && !as<Celebrity>(keepling)) || isBoundForFullFloor(*keepling)) {
        leaveKeepling(*keepling);
    } else {
        showQueueBubble(*keepling);
    }
    if (count(_waitingKeeplings) > 1 && _keeplingToRemove.empty()) _waitingKeeplings[1]->follow(keepling);
    checkIfThereIsKeeplingInQueue();
}

void KeeplingQueueManager::onDriveStarted() {
    const Ref<Keepling>& passenger = _carDispatch->passengers().front();
    if (!passenger->speededUpMovingIn()) return;
    // Set before the event goes out, so that taps on the queue are already ignored while its
    // listeners run.
    _speededUpKeepling = passenger;
    dispatchEvent(*CutsceneEvent::onTheStreet(_context.bounds().width));
}

void KeeplingQueueManager::addSpeededUpKeeplingAsWaitingKeepling(Keepling& keepling) {
    restartGuestTimerIfEmpty();
    // Tested before the insertion: with 4 waiting, the newcomer would be the fifth.
    if (count(_waitingKeeplings) >= Street::PLACES) setFirstKeeplingToLeave();
    if (!contains(_waitingKeeplings, &keepling)) {
        _waitingKeeplings.insert(_waitingKeeplings.begin(), &keepling);
        // The insertion has moved everybody back by one index, so this starts at 1, behind the
        // newcomer, who walks to place 0 at x = 250.
        for (int place = 1; place < count(_waitingKeeplings); ++place) {
            stepToPlace(place);
            _waitingKeeplings[place]->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this,
                                                           &KeeplingQueueManager::onSteppedBack);
        }
    }
    showOnStreet(keepling);
    keepling.setDirection(-1);
    keepling.walkTo(Street::placeX(0));
    if (isBoundForFullFloor(keepling)) return leaveKeepling(keepling);
    fetchSpeededUpKeepling();
}

void KeeplingQueueManager::onSteppedBack(Event& event) {
    Keepling* arrival = as<Keepling>(event.currentTarget);
    arrival->setDirection(-1);
    // Somebody who has left the queue in the meantime counts as place 0 and follows nobody. Place
    // 1 does not follow the newcomer either; from place 2 on, each follows the one in front.
    const int place = indexOf(_waitingKeeplings, arrival).value_or(0);
    if (place >= 2) arrival->follow(_waitingKeeplings[place - 1]);
}

// Nothing else can call the elevator during the cut-scene, so this asks whenever it is free.
void KeeplingQueueManager::fetchSpeededUpKeepling() {
    if (!contains(_waitingKeeplings, _speededUpKeepling)) return;
    // Somebody else at the front would be the one to get the elevator, so the cut-scene ends
    // instead of calling it.
    if (_waitingKeeplings.front() != _speededUpKeepling) return endCutsceneOf(*_speededUpKeepling);
    if (isElevatorFree()) dispatch(SkelEvents::ELEVATOR_MODE);
}

void KeeplingQueueManager::endCutsceneOf(const Keepling& keepling) {
    if (_speededUpKeepling != &keepling) return;
    // Cleared before the event, so that listeners find the cut-scene over and a second call for
    // the same resident does nothing.
    _speededUpKeepling = nullptr;
    dispatch(SkelEvents::CUTSCENE_OFF);
}

}  // namespace skv
