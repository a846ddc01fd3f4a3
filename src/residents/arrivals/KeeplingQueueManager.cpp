// The street's life cycle, and where its arrivals come from. QueueOrder.cpp has the joining and leaving, and
// QueueTrips.cpp the hand-over to the elevator.
#include "residents/arrivals/KeeplingQueueManager.h"

#include "cars/CarAnimation.h"
#include "data/records/KeeplingQueueState.h"
#include "events/SkelEvents.h"
#include "platform/Random.h"
#include "residents/Celebrity.h"
#include "residents/Courier.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/ArrivalTimers.h"
#include "residents/arrivals/CarDispatch.h"
#include "residents/arrivals/ExpertArrivals.h"
#include "residents/arrivals/Street.h"
#include "shelter/floors/Floor.h"
#include "ui/Layers.h"
#include "ui/TimerWithReload.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

// Five minutes in milliseconds. Both the timer's delay and the countdown kept in the record start
// again from it.
constexpr Millis TIME_BETWEEN_GUEST_LEAVING = 300'000;

}  // namespace

KeeplingQueueManager::KeeplingQueueManager(IContext& context, const Ref<KeeplingQueueState>& record)
    : _context(context),
      _keeplingQueueState(record),
      // A hurried arrival's drive is a cut-scene, which takes the controls away and clears every window: it must not
      // begin in the middle of a trip, nor of a lesson, whose steps lean on their windows.
      _carDispatch(makeRef<CarDispatch>(context,
                                        [this](const Keepling& next) {
                                            return !next.speededUpMovingIn() ||
                                                   (isElevatorFree() && !_context.tutorial);
                                        })),
      _timers(makeRef<ArrivalTimers>(context)),
      _timerForGuestLeaving(makeRef<TimerWithReload>(context, record->leftTimeForGuestLeaving)),
      _touchableQuad(makeRef<Quad>(300, 200)) {
    _carDispatch->addEventListener(CarDispatch::DRIVE_STARTED, this, &KeeplingQueueManager::onDriveStarted);
    _timers->addEventListener(ArrivalTimers::COURIER_DUE, this, &KeeplingQueueManager::onQueueCourier);
    _timers->addEventListener(ArrivalTimers::PREMIUM_DUE, this, &KeeplingQueueManager::onPremumKeeplingTimer);
    _timerForGuestLeaving->addEventListener(Timer::TIMER, this, &KeeplingQueueManager::onGuestLeavingTimer);
    // Fully transparent: it is there to catch touches on the street, not to be seen.
    _touchableQuad->setAlpha(0);
    _touchableQuad->setPosition(200, IContext::GROUND_LEVEL);
    _touchableQuad->addEventListener(TouchEvent::TOUCH, this, &KeeplingQueueManager::onQueueTouched);
}

// The order matters. The floors come first, because restoring the queue and looking for a premium
// arrival both read them. The experts come after the restored queue, and until then
// waitingCelebrity() answers null. During a tutorial the guest timer stays stopped, guests do not
// give up, and nobody is restored; setStandardMode starts the timers later.
void KeeplingQueueManager::init(const Ref<FloorList>& floors) {
    _floors = floors;
    if (!_context.tutorial) {
        _leaveQueue = true;
        _timerForGuestLeaving->start();
        restoreQueue();
        // The record holds a moment, not a duration, so time spent away from the game counts. If
        // the moment is 90'000 ms ahead the timer gets 90'000; if it has passed, or is exactly
        // now, the arrival is looked for at once.
        const Millis premiumDue = _keeplingQueueState->timerWhenNextPremiumKeeplingInQueue;
        if (premiumDue > _context.now()) {
            _timers->startPremiumTimer(static_cast<double>(premiumDue - _context.now()));
        } else {
            onPremumKeeplingTimer();
        }
    }
    // restoreQueue has already emptied this list, so the line matters for a tutorial, where
    // whatever was saved is dropped instead of being restored.
    _keeplingQueueState->queueState.clear();
    _context.layers().addToLayer(_touchableQuad, LayerId::ELEVATOR_FRONT);
    _experts = makeRef<ExpertArrivals>(_context, *this, _keeplingQueueState, floors);
    tryToStartTimerToQueue();
}

void KeeplingQueueManager::restoreQueue() {
    KeeplingFactory& factory = _context.keeplingFactory();
    // The list is moved out of the record before the walk, so the record is already empty while
    // the arrivals are being queued again.
    for (const auto& record : std::exchange(_keeplingQueueState->queueState, {})) {
        if (!record) continue;
        // A record with a home floor below zero is a courier's, unless it is an expert's. Such a
        // courier is dropped when the factory can make none, but one with a bonus is restored all
        // the same.
        const bool isCourier = record->homeFloor() < 0 && !as<CelebrityState>(record);
        if (isCourier && !record->bonus && !factory.canCreateCourier()) continue;
        const Ref<Keepling> arrival =
            isCourier ? Ref<Keepling>(getCourierFromPool(record, 0)) : factory.createKeepling(record);
        // The floor may have no room left for this resident. They go back to the factory before
        // they are queued, so nobody behind them has to move up.
        if (isBoundForFullFloor(*arrival)) {
            factory.disposeKeepling(arrival);
            continue;
        }
        // The place is counted from those already restored, so skipped records leave no gap: with
        // two in line, the next stands at placeX(2). It has to be read before queuing, which
        // raises the count.
        arrival->setPosition(Street::placeX(count(_waitingKeeplings)), Street::LINE_Y);
        addWaitingKeepling(arrival);
    }
}

Ref<KeeplingQueueState> KeeplingQueueManager::keeplingQueue() {
    KeeplingQueueState& record = *_keeplingQueueState;
    record.queueState.clear();
    // Those still in a car are saved along with the queue, and so are found standing in line after
    // a restore. Those walking off are left out, and are gone for good.
    for (const auto& arrival : allArrivals()) record.queueState.push_back(arrival->state());
    record.waitingCelebrityState = waitingCelebrity() ? waitingCelebrity()->state() : nullptr;
    // Turns the delay of the premium timer into a moment, the form that init expects.
    record.timerWhenNextPremiumKeeplingInQueue = _context.now() + cut<Millis>(_timers->premiumDelay());
    return _keeplingQueueState;
}

void KeeplingQueueManager::destroy() {
    if (destroyed()) return;
    _timers->destroy();
    _timerForGuestLeaving->destroy();
    _carDispatch->destroy();
    _context.layers().discard(_touchableQuad);
    EventDispatcher::destroy();
}

// Listeners such as onLeaverGone take people out of these vectors, so the loops go through _walk
// instead of over the vectors themselves. The expert is not in the queue and needs a tick of their
// own, through a reference that keeps them alive until it ends.
void KeeplingQueueManager::tick(double elapsedMillis) {
    _carDispatch->tick(elapsedMillis);
    for (const auto& leaver : _walk.over(_keeplingToRemove)) leaver->tick(elapsedMillis);
    for (const auto& arrival : _walk.over(_waitingKeeplings)) arrival->tick(elapsedMillis);
    if (const Ref<Celebrity> expert = waitingCelebrity()) expert->tick(elapsedMillis);
    fetchSpeededUpKeepling();

    // The countdown that is saved, and that the constructor hands to the timer as its first delay.
    // It wraps to the full time once below zero: with 10 left and 16 elapsed it reaches -6 and
    // becomes 300'000.
    Millis& left = _keeplingQueueState->leftTimeForGuestLeaving;
    left -= roundNearest<Millis>(elapsedMillis);
    if (left < 0) left = TIME_BETWEEN_GUEST_LEAVING;
}

void KeeplingQueueManager::onGuestLeavingTimer() {
    // The first run lasted only as long as the record had left; the following ones take the full
    // time. This happens even when guests may not leave, so the rhythm does not depend on
    // _leaveQueue.
    _timerForGuestLeaving->setDelay(TIME_BETWEEN_GUEST_LEAVING);
    if (_leaveQueue) setFirstKeeplingToLeave();
}

// A record takes precedence, and premium then has no effect. By car, the newcomer is queued by
// onOutOfCar; on foot, they stand at the kerb following nobody until the caller queues them.
Ref<Keepling> KeeplingQueueManager::createKeepling(bool premium, KeeplingState* record, ArrivalType arrival) {
    KeeplingFactory& factory = _context.keeplingFactory();
    Ref<Keepling> keepling = record ? factory.createKeepling(record) : factory.createRandomKeepling(0, premium);
    keepling->setPosition(Street::KERB_X, Street::LINE_Y);
    if (arrival == ArrivalType::CAR) {
        bringByCar(keepling);
    } else {
        keepling->unfollow();
    }
    return keepling;
}

Ref<Keepling> KeeplingQueueManager::createMaleKeepling(bool premium) {
    Ref<Keepling> keepling = _context.keeplingFactory().createRandomMale(0, premium);
    keepling->setPosition(Street::KERB_X, Street::LINE_Y);
    keepling->unfollow();
    return keepling;
}

Ref<Courier> KeeplingQueueManager::createCourier(int floor) {
    if (!_context.keeplingFactory().canCreateCourier()) return nullptr;
    Ref<Courier> courier = getCourierFromPool(nullptr, floor);
    courier->setPosition(Street::KERB_X, Street::LINE_Y);
    return courier;
}

// A courier who comes again keeps the floor and the pay of the first visit.
Ref<Courier> KeeplingQueueManager::getCourierFromPool(KeeplingState* record, int floor) {
    KeeplingFactory& factory = _context.keeplingFactory();
    const auto idle = std::ranges::find_if(_courierPool, [](const auto& courier) { return courier->free; });
    // A record always makes a new courier, who joins the pool. Without one, an idle courier is
    // reused and the floor argument is ignored, so a caller who needs a certain floor must set it
    // afterwards.
    Ref<Courier> courier =
        !record && idle != _courierPool.end()
            ? *idle
            : _courierPool.emplace_back(record ? factory.createCourier(record) : factory.createRandomCourier(floor));
    courier->free = false;
    courier->resetState();
    return courier;
}

void KeeplingQueueManager::tryToStartTimerToQueue() {
    _timers->tryToStartTimerToQueue(count(_waitingKeeplings));
}

// Prefers floors that no waiting courier is bound for. With floors 1, 2 and 3 open and a courier
// in line for 2, the pick is between 1 and 3; when each has its courier, it is among all open
// floors again. The timer is started again even if nobody came, or the couriers would stop.
void KeeplingQueueManager::onQueueCourier() {
    std::vector<int> open;
    for (const auto& floor : *_floors) {
        if (floor->isOpened() && floor->type() != FloorType::TUNNEL) open.push_back(floor->number());
    }
    std::vector<int> unserved = open;
    for (const auto& arrival : _waitingKeeplings) {
        if (as<Courier>(arrival)) removeFirst(unserved, arrival->desiredFloor());
    }
    if (!open.empty() && count(_waitingKeeplings) < Street::PLACES) {
        if (const Ref<Courier> courier = createCourier(_context.random().pick(unserved.empty() ? open : unserved))) {
            courier->setX(Street::BEYOND_THE_EDGE_X);
            courier->setStartingFloor(0);
            bringByCar(courier);
        }
    }
    tryToStartTimerToQueue();
}

// Runs from the timer and also straight from init. A talent comes only if a shelter is open and no
// unpaid one is already in line, so at most one is on offer in the queue.
void KeeplingQueueManager::onPremumKeeplingTimer() {
    const auto isHome = [](const auto& floor) { return floor->isOpened() && floor->type() == FloorType::SHELTER; };
    const auto isForSale = [](const auto& arrival) { return arrival->isPremium() && !arrival->isPremiumFree(); };
    if (std::ranges::any_of(*_floors, isHome) && std::ranges::none_of(_waitingKeeplings, isForSale)) {
        const Ref<Keepling> talent = createKeepling(true);
        talent->setX(Street::BEYOND_THE_EDGE_X);
        talent->setStartingFloor(0);
        // Floor 0 is the street and has no entry in the list, so until a floor is chosen or the
        // talent is paid for, mayBeSentAway lets them go.
        talent->setDesiredFloor(0);
        talent->setOrigin("bought_premium_keepling");
        bringByCar(talent);
    }
    tryToStartTimerToQueue();
}

void KeeplingQueueManager::bringByCar(Keepling* keepling) {
    // Kept here during the drive so that allArrivals, and with it a save, includes them. The
    // listener is added before the car is asked for, so that the event cannot be missed.
    _comingByCar.emplace_back(keepling);
    keepling->addEventListenerOnce(SkelEvents::OUT_OF_CAR, this, &KeeplingQueueManager::onOutOfCar);
    tryToStartCarEvent(keepling);
}

void KeeplingQueueManager::tryToStartCarEvent(Keepling* keepling) {
    _carDispatch->tryToStartCarEvent(keepling);
}

void KeeplingQueueManager::onOutOfCar(Event& event) {
    Keepling* keepling = as<Keepling>(event.currentTarget);
    // Leaves the one list before joining the other, so that allArrivals does not name the same
    // arrival twice.
    removeFirst(_comingByCar, keepling);
    if (keepling->speededUpMovingIn()) {
        addSpeededUpKeeplingAsWaitingKeepling(*keepling);
    } else {
        addWaitingKeepling(keepling);
    }
}

void KeeplingQueueManager::setStandardMode() {
    _timers->start();
    _timerForGuestLeaving->start();
}

// The street starts out busy, so that there is something to do.
void KeeplingQueueManager::onBasicTutorialEnded() {
    setStandardMode();
    const Ref<Keepling> resident = createKeepling();
    resident->setDesiredFloor(1);
    resident->setHomeFloor(1);
    resident->setX(300);
    addWaitingKeepling(resident);
    // From front to back, each behind the resident at 300, so that the order of queuing matches
    // the order on the street.
    for (const double x : {400, 500, 600}) {
        const Ref<Courier> courier = createCourier(1);
        if (!courier) return;
        // Replaces the floor given to createCourier, which a reused courier would not take on.
        // Floors are numbered from 1, hence the added one.
        courier->setDesiredFloor(1 + _context.random().below(count(*_floors)));
        courier->setX(x);
        addWaitingKeepling(courier);
    }
}

void KeeplingQueueManager::hideKeeplings() {
    // Set before anything is taken down: showOnStreet and showQueueBubble check it, so whoever is
    // queued in the meantime stays hidden too.
    _keeplingsHidden = true;
    for (const auto& group : {_keeplingToRemove, _carDispatch->passengers(), _waitingKeeplings}) {
        for (const auto& keepling : group) {
            keepling->removeFromLayer();
            keepling->hideHud();
        }
    }
    _carDispatch->hide();
}

void KeeplingQueueManager::showKeeplings() {
    // Has to be cleared first, or showOnStreet would return without doing anything. Leavers come
    // back without a bubble, since they no longer want anything.
    _keeplingsHidden = false;
    for (const auto& leaver : _keeplingToRemove) showOnStreet(*leaver);
    for (const auto& arrival : _waitingKeeplings) {
        showOnStreet(*arrival);
        showQueueBubble(*arrival);
    }
    _carDispatch->show();
}

void KeeplingQueueManager::manageSoundsVolume(double distance) {
    _carDispatch->manageSoundsVolume(distance);
}

void KeeplingQueueManager::onSwitchToTunnel() {
    if (CarAnimation* car = _carDispatch->car()) car->onSwitchToTunnel();
}

void KeeplingQueueManager::onIsBackFromTunnel() {
    if (CarAnimation* car = _carDispatch->car()) car->onIsBackFromTunnel();
}

void KeeplingQueueManager::onNewFloorCreated(Floor* floor) {
    _experts->onNewFloorCreated(*floor);
}

void KeeplingQueueManager::onNewFloorOpened() {
    // There are no experts until init has made them.
    if (_experts) _experts->onNewFloorOpened();
}

Ref<Celebrity> KeeplingQueueManager::waitingCelebrity() const {
    return _experts ? _experts->waitingCelebrity() : nullptr;
}

Ref<Celebrity> KeeplingQueueManager::addWaitingCelebrityToFloor() {
    // The expert is taken out, not copied: afterwards waitingCelebrity() is null, tick passes them
    // by and a save no longer names them. The caller holds them from here on.
    return _experts->takeWaitingCelebrity();
}

}  // namespace skv
