/*
 * Plans visits to the tunnel floors and marks those floors when a friend's supplies can be
 * collected. Parameters fetched at construction give the floor numbers and the pace of visits;
 * tunnel floors are handed in through add. About once a minute tick goes through the opened
 * floors, where checkVisits compares the floor's saved schedule with the clock and has visit take
 * a friend from a shuffled pool shared by all floors. The schedule lives in the floor's state, not
 * here, so add must have seen a floor before its visits can be checked.
 */
#include "social/tunnel/TunnelManager.h"

#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "elevators/Elevator.h"
#include "events/KeeplingEvent.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "social/FriendManager.h"
#include "social/tunnel/FriendShaft.h"
#include "social/tunnel/TunnelFloor.h"
#include "utils/Utils.h"

namespace skv {
namespace {

// No tunnel floor is planned at or below this one.
constexpr int DEEPEST_FLOOR = 200;
constexpr double CHECK_INTERVAL_MILLIS = 60'000;
constexpr double VISITOR_ENTRY_X = 700;

constexpr auto FIRST_FLOOR = "FirstTunnelFloor";
constexpr auto SECOND_FLOOR = "SecondTunnelFloor";
constexpr auto FLOORS_BETWEEN = "TunnelOffset";
// Each of these gives way to a parameter of the same name with "New" appended, unless that one is 0.
constexpr auto MIN_VISITORS = "FriendsVisitsPerTunnelMin";
constexpr auto MAX_VISITORS = "FriendsVisitsPerTunnelMax";
constexpr auto CYCLE_HOURS = "FriendsVisitsPerTunnelLimitTimeout";
constexpr auto ARRIVAL_HOURS = "FriendsVisitsPerTunnelArrivalInterval";

// Hours may be fractional: 0.5 adds 1,800,000 milliseconds.
Millis after(Millis time, double hours) {
    constexpr double HOUR = 3'600'000;
    return cut<Millis>(static_cast<double>(time) + hours * HOUR);
}

}  // namespace

TunnelManager::TunnelManager(IContext& context, Elevator& elevator) : _context(context), _elevator(&elevator) {
    std::vector<std::string> names{FIRST_FLOOR, SECOND_FLOOR, FLOORS_BETWEEN};
    for (const std::string name : {MIN_VISITORS, MAX_VISITORS, CYCLE_HOURS, ARRIVAL_HOURS}) {
        names.insert(names.end(), {name, name + "New"});
    }
    context.content().fetchParameters(names)->then(this, &TunnelManager::onParameters);
}

void TunnelManager::onParameters(const ParameterValues& parameters) {
    const auto newest = [&parameters](const std::string& name) {
        const double value = parameters[name + "New"];
        return value != 0 ? value : parameters[name];
    };
    _minVisitors = cut(newest(MIN_VISITORS));
    _maxVisitors = cut(newest(MAX_VISITORS));
    _cycleHours = newest(CYCLE_HOURS);
    _arrivalHours = newest(ARRIVAL_HOURS);

    // A missing row reads as 0, which is no floor.
    const int second = cut(parameters[SECOND_FLOOR]);
    const int step = cut(parameters[FLOORS_BETWEEN]);
    _numbers = {cut(parameters[FIRST_FLOOR]), second};
    _numbers.erase(0);
    // With a second floor of 20 and a step of 50 this adds 70, 120 and 170, then stops because 170
    // is not below 200 - 50. A step of 0 would never end the loop, hence the check.
    if (second > 0 && step > 0) {
        for (int number = second; number < DEEPEST_FLOOR - step; number += step) _numbers.insert(number + step);
    }

    _ready = true;
    // Sent after the numbers are in place, so a listener can already ask isTunnel.
    dispatch(SkelEvents::READY);
    shuffleVisitors();
}

// Adding the same floor again registers no second listener, but still refills the pool of
// visitors.
void TunnelManager::add(Floor& floor) {
    auto* tunnel = as<TunnelFloor>(&floor);
    if (!tunnel) return;
    if (!contains(_floors, tunnel)) {
        Ref<TunnelState>& schedule = tunnel->state()->tunnelState;
        // A schedule already in the floor's state is kept, so planned visits carry on where they
        // stood.
        if (!schedule) schedule = makeRef<TunnelState>();
        _floors.emplace_back(tunnel);
        showSuppliesMarkers();
        tunnel->addEventListener(SkelEvents::MOVE_OUT_KEEPLING, this, &TunnelManager::relay);
        if (!_context.tutorialState().tutorialTunnelCompleted) {
            tunnel->addEventListener(SkelEvents::TUNNEL_OPENED, this, &TunnelManager::onTunnelOpened);
        }
    }
    shuffleVisitors();
}

TunnelFloor* TunnelManager::getTunnel(int index) const {
    return index >= 0 && index < count(_floors) ? _floors[index].get() : nullptr;
}

void TunnelManager::onTunnelOpened(Event& event) {
    // Later openings, of this floor or another, change nothing, so the tutorial is announced once
    // at most.
    if (_firstOpened) return;
    _firstOpened = as<TunnelFloor>(event.currentTarget);
    dispatch(SkelEvents::START_TUNNEL_TUTORIAL);
}

bool TunnelManager::suppliesAreReady() const {
    const FriendManager& friends = _context.friendManager();
    const auto& entries = friends.playerState().ownedFriends;
    const auto isDue = [now = _context.now()](const OwnedFriendState* owned) {
        return static_cast<double>(now - owned->collectTime) > FriendShaft::TWENTYTHREEHOURS;
    };
    // One due entry is enough, unless it is ruled out by one of the two tests below.
    return std::ranges::any_of(entries, [&](const OwnedFriendState* owned) {
        // A built-in friend from an earlier run is still in the save, but has no shaft.
        const auto hasNoShaft = [&](const FriendState* known) {
            return known->fakeFriend && known->deviceId == owned->deviceId && !friends.isFakeFriend(known->deviceId);
        };
        // A friend who joins the social network gets a second entry, and the first is never written again.
        const auto isNewer = [&](const OwnedFriendState* other) {
            // If one entry was collected long ago and another for the same device a moment ago,
            // the old one is due but does not count. An entry cannot rule itself out, because it
            // is due and the test asks for one that is not.
            return !owned->deviceId.empty() && other->deviceId == owned->deviceId && !isDue(other);
        };
        return isDue(owned) && std::ranges::none_of(friends.friends(), hasNoShaft) &&
               std::ranges::none_of(entries, isNewer);
    });
}

void TunnelManager::showSuppliesMarkers() {
    if (!suppliesAreReady()) return hideSuppliesMarkers();
    for (TunnelFloor* floor : _floors) floor->markerManager->addTunnelGoodsMarker();
}

void TunnelManager::hideSuppliesMarkers() {
    for (TunnelFloor* floor : _floors) floor->markerManager->removeTunnelGoodsMarker();
}

void TunnelManager::tick(double elapsedMillis) {
    _millisSinceCheck += elapsedMillis;
    // The time is set back only when a check really runs. It goes on adding up during the
    // tutorial, so the first check can follow on the first tick after the tutorial is completed.
    if (_millisSinceCheck <= CHECK_INTERVAL_MILLIS || !_context.tutorialState().tutorialTunnelCompleted) return;
    _millisSinceCheck = 0;
    for (TunnelFloor* floor : _floors) {
        if (floor->isOpened()) checkVisits(*floor);
    }
}

void TunnelManager::checkVisits(TunnelFloor& floor) {
    TunnelState& schedule = *floor.state()->tunnelState;
    const Millis now = _context.now();
    // A new cycle clears the queue and draws a new number of visitors. With a minimum of 2 and a
    // maximum of 5, a random 0.5 gives 3.5, so 3 visitors. The first of them is due one arrival
    // interval later, not at once.
    if (now >= schedule.nextKeeplingDrawTime) {
        floor.leaveAllKeeplings();
        schedule.numberOfKeeplingsLeftToArrive =
            roundDown(_context.random().next() * (_maxVisitors - _minVisitors) + _minVisitors);
        schedule.nextKeeplingArrivalTime = after(now, _arrivalHours);
        schedule.nextKeeplingDrawTime = after(now, _cycleHours);
    }
    if (schedule.numberOfKeeplingsLeftToArrive <= 0 || schedule.nextKeeplingArrivalTime > now) return;
    visit(floor);
    // Counted down even when visit found nobody to send.
    --schedule.numberOfKeeplingsLeftToArrive;
    // Reckoned from the planned time, not from now, so missed visits are made up one per check.
    // With an interval of one hour, a visit planned for 10:00 and a clock at 12:30, the next three
    // checks bring the visits of 10:00, 11:00 and 12:00.
    schedule.nextKeeplingArrivalTime = after(schedule.nextKeeplingArrivalTime, _arrivalHours);
}

bool TunnelManager::isVisiting(const FriendState& record) const {
    // A visitor who rides has left his floor's queue, so the elevator is asked as well.
    const Keepling* passenger = _elevator ? _elevator->keepling().get() : nullptr;
    if (passenger && passenger->isFriend() && passenger->friendState()->sharesIdWith(record)) return true;
    return std::ranges::any_of(_floors, [&](const TunnelFloor* floor) { return floor->lookForFriendInQueue(record); });
}

// Starts a new round: all friends, less those who are riding or queueing now, in random order.
void TunnelManager::shuffleVisitors() {
    _visitors = _context.friendManager().friends();
    if (!_floors.empty()) std::erase_if(_visitors, [this](const FriendState* record) { return isVisiting(*record); });
    Utils::shuffle(_visitors, _context.random());
}

void TunnelManager::visit(TunnelFloor& floor) {
    if (_visitors.empty()) shuffleVisitors();
    // Still empty after the refill when there are no friends or all of them are here already.
    if (_visitors.empty()) return;

    // A copy, because the visitor's home floor is written into the record.
    const auto state = makeRef<KeeplingState>();
    state->friendState = makeRef<FriendState>(*_visitors.back());
    _visitors.pop_back();
    state->animationName = state->friendState->avatar;
    state->setHomeFloor(floor.number());

    const Ref<Keepling> visitor = _context.keeplingFactory().createKeepling(state);
    visitor->setStartingFloor(floor.number());
    visitor->setDesiredFloor(NO_FLOOR);
    visitor->setWorkFloor(NO_FLOOR);
    visitor->setDirection(-1);
    visitor->setX(VISITOR_ENTRY_X);
    visitor->addToLayer();
    visitor->setBonus(makeRef<Bonus>());
    floor.addKeepling(visitor);
    // Sent once the visitor is in the queue, so listeners can find him on the floor.
    dispatch<KeeplingEvent>(SkelEvents::NEW_KEEPLING, visitor);
}

}  // namespace skv
