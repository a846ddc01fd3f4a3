// The move-in schedule. ResidentialFloorRequests.cpp holds what the floor's window asks for.
#include "shelter/floors/ResidentialFloorManager.h"

#include "data/content/Content.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/floors/ResidentialFloor.h"

namespace skv {
namespace {

// Off the right edge of the screen, so that a newcomer walks in.
constexpr double ROADSIDE_X = 700;

bool hasRoom(const Floor& floor) {
    return floor.isOpened() && floor.numberOfKeeplingsThatCanBeAdded() > 0;
}

}  // namespace

ResidentialFloorManager::ResidentialFloorManager(IContext& context, const Ref<KeeplingList>& keeplings,
                                                 const Ref<FloorList>& floors, const Ref<KeeplingQueueManager>& queue,
                                                 const MoveInTimes& savedTimes)
    : _context(context), _keeplings(keeplings), _floors(floors), _keeplingQueueManager(queue) {
    makeInstantKeepling();
    // Times are kept as moments and not as waits left, so the time the game was closed counts
    // towards an arrival.
    for (const auto& [state, time] : savedTimes) {
        _residentialFloorKeeplingsTimes.push_back({queue->createKeepling(false, state), time});
    }
}

void ResidentialFloorManager::makeInstantKeepling() {
    _context.nextInstantKeepling = _keeplingQueueManager->createKeepling(true);
}

void ResidentialFloorManager::onBasicTutorialEnded() {
    _context.keeplingFactory().disposeKeepling(_context.nextInstantKeepling);
    makeInstantKeepling();
}

void ResidentialFloorManager::addFloor(ResidentialFloor* floor) {
    _residentialFloors.emplace_back(floor);
    _context.content().getInstantKeeplingPrice(ordinalOf(floor))->then(this, [this, floor = Ref(floor)](int price) {
        floor->instantKeeplingPrice = price;
        fillWindow();
    });
    // The game may have been saved while this wait was being looked up.
    const Arrival* saved = arrivalFor(floor->number());
    if (saved && saved->time == NEVER) lookUpWait(*floor, saved->keepling);
}

// The floor's place among the residential ones, from 1 at the top.
int ResidentialFloorManager::ordinalOf(const Floor* floor) const {
    int ordinal = 0;
    for (const Floor* other : *_floors) {
        // Counted before the comparison, so the floor includes itself: of residential, production,
        // residential, the last gives 2. Prices and waits are looked up by this number.
        if (as<const ResidentialFloor>(other)) ++ordinal;
        if (other == floor) break;
    }
    return ordinal;
}

void ResidentialFloorManager::tick(double /*elapsedMillis*/) {
    if (_context.tutorial || !_context.gameStarted) return;
    // Goes by index and reads the count anew each round, so the loop holds up if the list changes
    // while a floor is handled.
    for (int i = 0; i < count(*_floors); ++i) {
        if (auto* floor = as<ResidentialFloor>((*_floors)[i])) advanceSchedule(*floor);
    }
}

// One step for one floor. Without room, its arrival is dropped. An arrival on the schedule waits
// for his time and then joins the queue. With nobody on the schedule or in the queue a new one is
// made, so the floor's next wait starts only after the last arrival has left the queue.
void ResidentialFloorManager::advanceSchedule(ResidentialFloor& floor) {
    const int number = floor.number();
    if (!hasRoom(floor)) return dropArrivalFor(number);

    KeeplingQueueManager& queue = *_keeplingQueueManager;
    if (const Arrival* arrival = arrivalFor(number)) {
        // NEVER is larger than any moment, so an arrival whose wait is unknown stays, while 0 is
        // always due.
        if (static_cast<double>(_context.now()) < arrival->time) return;
        // He leaves the schedule first, so that a save made as he joins the queue holds him once.
        const Ref<Keepling> keepling = arrival->keepling;
        // From here on arrival no longer points to his entry; the Ref above keeps him alive.
        std::erase_if(_residentialFloorKeeplingsTimes,
                      [&](const Arrival& entry) { return entry.keepling == keepling; });
        if (keepling->speededUpMovingIn()) {
            queue.addSpeededUpKeepling(keepling);
        } else {
            queue.addWaitingKeepling(keepling);
        }
        if (&floor == _floor) fillWindow();
    } else if (!queue.hasKeeplingsWaitingToFloor(number) && queue.numberOfKeeplingsWaitingToFloor(number) == 0) {
        const Ref<Keepling> keepling = queue.createKeepling();
        keepling->setHomeFloor(number);
        // The schedule is searched by this number, so it has to be set before he is put on it.
        keepling->setDesiredFloor(number);
        keepling->setStartingFloor(0);
        keepling->setX(ROADSIDE_X);
        // He goes on the schedule before the look-up, since setTime() finds him only there.
        _residentialFloorKeeplingsTimes.push_back({keepling, NEVER});
        lookUpWait(floor, keepling);
    }
}

void ResidentialFloorManager::lookUpWait(ResidentialFloor& floor, Keepling* keepling) {
    _context.content()
        .getTimesForNewKeeplingOnResidential(ordinalOf(&floor))
        ->then(this, &ResidentialFloorManager::onWaits, Ref(&floor), Ref(keepling));
}

void ResidentialFloorManager::onWaits(const Ref<ResidentialFloor>& floor, const Ref<Keepling>& keepling,
                                      const std::vector<int>& seconds) {
    // The floor may have filled up during the look-up. The waits are listed by the number of
    // residents already there: with 2 living here and seconds[2] at 300, he comes 300000
    // milliseconds from now. A list that is too short leaves his time unchanged.
    if (floor->numberOfKeeplingsThatCanBeAdded() <= 0) return dropArrivalFor(floor->number());
    const int place = floor->numberOfKeeplings();
    if (place < count(seconds)) setTime(keepling, static_cast<double>(_context.now()) + seconds[place] * 1000.0);
}

// Somebody no longer on the schedule matches no entry, so a late answer for a dropped arrival
// changes nothing.
void ResidentialFloorManager::setTime(const Keepling* keepling, double time) {
    for (Arrival& arrival : _residentialFloorKeeplingsTimes) {
        if (arrival.keepling == keepling) arrival.time = time;
    }
}

// The pointer leads into the vector and is good only until an entry is added or erased.
const ResidentialFloorManager::Arrival* ResidentialFloorManager::arrivalFor(int floorNumber) const {
    for (const Arrival& arrival : _residentialFloorKeeplingsTimes) {
        if (arrival.keepling->desiredFloor() == floorNumber) return &arrival;
    }
    return nullptr;
}

void ResidentialFloorManager::dropArrivalFor(int floorNumber) {
    std::erase_if(_residentialFloorKeeplingsTimes, [&](const Arrival& arrival) {
        // Worked out before he is disposed of, as the result is still needed afterwards.
        const bool dropped = arrival.keepling->desiredFloor() == floorNumber;
        if (dropped) _context.keeplingFactory().disposeKeepling(arrival.keepling);
        return dropped;
    });
}

int ResidentialFloorManager::findFreeFloor() const {
    for (const ResidentialFloor* floor : _residentialFloors) {
        if (hasRoom(*floor)) return floor->number();
    }
    return 0;
}

MoveInTimes ResidentialFloorManager::getResidentialFloorKeeplingsTimes() const {
    MoveInTimes times;
    for (const auto& [keepling, time] : _residentialFloorKeeplingsTimes) times.emplace_back(keepling->state(), time);
    return times;
}

std::optional<ResidentialFloorManager::Arrival> ResidentialFloorManager::getKeeplingAndTimeForCloserOne() const {
    std::optional<Arrival> first;
    for (const Arrival& arrival : _residentialFloorKeeplingsTimes) {
        // Strictly less, so entries at NEVER are not picked and of equal times the first stays:
        // 5000, NEVER and 3000 give 3000.
        if (arrival.time < (first ? first->time : NEVER)) first = arrival;
    }
    return first;
}

double ResidentialFloorManager::getTimeWhenNextKeeplingComes() const {
    const auto first = getKeeplingAndTimeForCloserOne();
    return first ? std::max(first->time, 0.0) : NEVER;
}

void ResidentialFloorManager::speedUpMovingInKeepling(Keepling* keepling) {
    // The next tick finds time 0 due, and the flag then sends him to addSpeededUpKeepling().
    keepling->setSpeededUpMovingIn(true);
    setTime(keepling, 0);
}

void ResidentialFloorManager::removeKeepling(Keepling* keepling) {
    const int home = keepling->homeFloor();
    // Floor n stands at index n - 1, so home 3 is (*_floors)[2]. A home outside the list is passed
    // over.
    if (home >= 1 && home <= count(*_floors)) (*_floors)[home - 1]->removeKeepling(keepling);
}

}  // namespace skv
