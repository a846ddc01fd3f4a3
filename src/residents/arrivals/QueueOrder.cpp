// Joining the queue, keeping one's place in it, and giving up.
#include "elevators/Elevator.h"
#include "enums/HudType.h"
#include "events/SkelEvents.h"
#include "residents/Celebrity.h"
#include "residents/Courier.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/CarDispatch.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "residents/arrivals/Street.h"
#include "shelter/floors/Floor.h"
#include "ui/TimerWithReload.h"

namespace skv {
namespace {

// Whoever is left of this is at the front, or beyond it in the elevator.
constexpr double FRONT_ZONE_X = 275;
// Added to the width of the view, so that a leaver is out of sight before being disposed of: in a
// view 800 wide they walk to 900.
constexpr double LEAVERS_BEYOND_SCREEN = 100;

// Couriers and experts have a desired floor too, but take up no resident's place there.
bool isMovingInto(const Keepling& arrival, int floor) {
    return !as<const Courier>(&arrival) && !as<const Celebrity>(&arrival) && arrival.desiredFloor() == floor;
}

}  // namespace

std::vector<Ref<Keepling>> KeeplingQueueManager::allArrivals() const {
    std::vector<Ref<Keepling>> arrivals = _waitingKeeplings;
    arrivals.insert(arrivals.end(), _comingByCar.begin(), _comingByCar.end());
    return arrivals;
}

// Goes by the home floor, not the desired one, and counts those still in cars as well.
bool KeeplingQueueManager::hasKeeplingsWaitingToFloor(int floor) const {
    const auto livesThere = [floor](const auto& arrival) { return arrival->homeFloor() == floor; };
    return std::ranges::any_of(_waitingKeeplings, livesThere) ||
           std::ranges::any_of(_carDispatch->passengers(), livesThere);
}

int KeeplingQueueManager::numberOfKeeplingsWaitingToFloor(int floor) const {
    return static_cast<int>(std::ranges::count_if(
        _waitingKeeplings, [floor](const auto& arrival) { return isMovingInto(*arrival, floor); }));
}

int KeeplingQueueManager::placesKeptOn(int floor) const {
    return static_cast<int>(std::ranges::count_if(_waitingKeeplings, [&](const auto& arrival) {
        return isMovingInto(*arrival, floor) && (isPassenger(*arrival) || arrival->isPremiumFree());
    }));
}

void KeeplingQueueManager::checkIfThereIsKeeplingInQueue() {
    if (isThereKeeplingAwaitingInQueue()) dispatch(SkelEvents::KEEPLING_IN_QUEUE);
}

Floor* KeeplingQueueManager::floorAt(int number) const {
    // Floors are numbered from 1 and stored from 0: of five floors, number 5 is at index 4, while
    // 0 and 6 give null.
    return number >= 1 && number <= count(*_floors) ? _floors->at(number - 1).get() : nullptr;
}

void KeeplingQueueManager::addWaitingKeepling(Keepling* keepling) {
    // Has to come before the arrival is added, since it acts only on an empty queue.
    restartGuestTimerIfEmpty();
    // Someone already in line keeps their place; the rest of the method then only shows them and
    // sets them walking again.
    if (!contains(_waitingKeeplings, keepling)) _waitingKeeplings.emplace_back(keepling);
    showOnStreet(*keepling);
    keepling->setDirection(-1);
    showQueueBubble(*keepling);

    const int place = *indexOf(_waitingKeeplings, keepling);
    if (place == 0) {
        keepling->walkTo(Street::placeX(0));
        keepling->addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this,
                                       &KeeplingQueueManager::checkIfThereIsKeeplingInQueue);
    } else if (_waitingKeeplings[place - 1]->x() < FRONT_ZONE_X) {
        // Whoever is ahead is at the front or already on the way into the elevator, and following
        // them would lead there too. With the one ahead at 260 the arrival walks to the second
        // place; at 400 they follow.
        keepling->walkTo(Street::placeX(1));
    } else {
        keepling->follow(_waitingKeeplings[place - 1]);
    }
    // The one sent away may be the newcomer, if everybody ahead has to stay, so a caller cannot
    // rely on them still being queued.
    if (count(_waitingKeeplings) > Street::PLACES) setFirstKeeplingToLeave();
}

void KeeplingQueueManager::moveToQueueEnd(Keepling* keepling) {
    if (!removeFirst(_waitingKeeplings, keepling)) return;
    stepToPlace(0);
    addWaitingKeepling(keepling);
}

void KeeplingQueueManager::restartGuestTimerIfEmpty() {
    // Only the step from empty to occupied restarts the timer, so time that ran on an empty street
    // is not held against the first to arrive.
    if (isThereKeeplingAwaitingInQueue()) return;
    _timerForGuestLeaving->reset();
    _timerForGuestLeaving->start();
}

void KeeplingQueueManager::showOnStreet(Keepling& keepling) const {
    if (_keeplingsHidden) return;
    keepling.removeFromLayer();
    keepling.addToLayer();
}

void KeeplingQueueManager::showQueueBubble(Keepling& keepling) const {
    if (_keeplingsHidden) {
        keepling.hideHud();
    } else if (as<Celebrity>(&keepling)) {
        keepling.showHudWithStar();
    } else if (keepling.isPremium()) {
        keepling.showHudWithSpeciality();
    } else {
        showDestination(keepling);
    }
}

void KeeplingQueueManager::showDestination(Keepling& keepling) {
    if (keepling.hudState() == HudState::HEAD) {
        keepling.showHead();
    } else {
        keepling.showHudWithText(keepling.getHudText());
    }
}

void KeeplingQueueManager::stepToPlace(int place) {
    // A passenger stays queued during the trip, and a walk to their place would pull them out of
    // it.
    if (place >= count(_waitingKeeplings) || isPassenger(*_waitingKeeplings[place])) return;
    _waitingKeeplings[place]->unfollow();
    _waitingKeeplings[place]->walkTo(Street::placeX(place));
}

// Called after someone has left that place. If B leaves A, B, C, D, then C walks to the second
// place and D follows C; without this, C would go on following B off the street.
void KeeplingQueueManager::closeRanks(int place) {
    stepToPlace(place);
    for (int behind = place + 1; behind < count(_waitingKeeplings); ++behind) {
        _waitingKeeplings[behind]->follow(_waitingKeeplings[behind - 1]);
    }
}

bool KeeplingQueueManager::isPassenger(const Keepling& keepling) const {
    return _elevator && _elevator->keepling() == &keepling;
}

bool KeeplingQueueManager::mayBeSentAway(const Keepling& keepling) const {
    // Experts, those paid for and the passenger always stay. Others may go unless their floor is a
    // shelter with room, so couriers to any other kind of floor can be sent away.
    if (as<const Celebrity>(&keepling) || keepling.isPremiumFree() || isPassenger(keepling)) return false;
    const Floor* floor = floorAt(keepling.desiredFloor());
    return !floor || floor->type() != FloorType::SHELTER || floor->numberOfKeeplingsThatCanBeAdded() <= 0;
}

void KeeplingQueueManager::setFirstKeeplingToLeave() {
    // Hurried arrivals go only when nobody else can. With a hurried one in front of a courier,
    // both free to go, the courier leaves. While the elevator is in use the front place is passed
    // over.
    Keepling* lastResort = nullptr;
    for (int place = _elevatorInUse ? 1 : 0; place < count(_waitingKeeplings); ++place) {
        Keepling& arrival = *_waitingKeeplings[place];
        if (!mayBeSentAway(arrival)) continue;
        if (!arrival.speededUpMovingIn()) return leaveKeepling(arrival);
        if (!lastResort) lastResort = &arrival;
    }
    if (lastResort) leaveKeepling(*lastResort);
}

void KeeplingQueueManager::leaveKeeplingsWaitingToFloor(int floor) {
    // Walks a copy, because leaveKeepling erases from the queue itself.
    for (const auto& arrival : std::vector(_waitingKeeplings)) {
        if (isMovingInto(*arrival, floor) && !isPassenger(*arrival)) leaveKeepling(*arrival);
    }
}

// A floor can fill while someone is in a car or in the elevator, out of reach of leaveKeeplingsWaitingToFloor.
bool KeeplingQueueManager::isBoundForFullFloor(const Keepling& keepling) const {
    const Floor* floor = floorAt(keepling.desiredFloor());
    return floor && isMovingInto(keepling, floor->number()) && floor->numberOfKeeplingsThatCanBeAdded() <= 0;
}

// Answers whether the arrival was queued.
bool KeeplingQueueManager::takeOutOfQueue(Keepling& keepling) {
    const std::optional<int> place = indexOf(_waitingKeeplings, &keepling);
    if (!place) return false;
    _waitingKeeplings.erase(_waitingKeeplings.begin() + *place);
    // A walk to the front may still be under way, and its end would announce someone who is no
    // longer queued. It has to happen before leaveKeepling adds its own listener for the same
    // event.
    keepling.removeEventListeners(SkelEvents::KEEPLING_WALKED);
    tryToStartTimerToQueue();
    // After the erase this index belongs to whoever stood behind.
    closeRanks(*place);
    endCutsceneOf(keepling);
    return true;
}

void KeeplingQueueManager::leaveKeepling(Keepling& keepling) {
    // Someone who is not in line is left alone, so a second call cannot add the same leaver twice.
    if (!takeOutOfQueue(keepling)) return;
    _keeplingToRemove.emplace_back(&keepling);
    keepling.walkTo(_context.bounds().width + LEAVERS_BEYOND_SCREEN);
    keepling.addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &KeeplingQueueManager::onLeaverGone);
    dispatch(SkelEvents::KEEPLING_LEFT);
}

void KeeplingQueueManager::onLeaverGone(Event& event) {
    Keepling* leaver = as<Keepling>(event.currentTarget);
    removeFirst(_keeplingToRemove, leaver);
    leaver->removeKeepling();
    _context.keeplingFactory().disposeKeepling(leaver);
}

void KeeplingQueueManager::removeKeepling(Keepling* keepling) {
    keepling->hideHud();
    keepling->removeFromLayer();
    // The next in line is announced at once, without waiting for them to reach the front.
    // KEEPLING_LEFT is not sent, as nobody gave up.
    if (takeOutOfQueue(*keepling)) checkIfThereIsKeeplingInQueue();
}

}  // namespace skv
