/*
 * Decides when an expert comes, of which kind, and which floor it heads for. An opened floor may
 * start the search: getCelebrityType() picks a kind, the factory makes a candidate, and
 * onCelebrityLoaded() either sends it by car or bars its kind and searches on. New floors shift
 * the goal of experts who wait or are on the street. The floor counts behind the choice live in
 * the record.
 */
#include "residents/arrivals/ExpertArrivals.h"

#include "data/content/Content.h"
#include "data/records/KeeplingQueueState.h"
#include "events/SkelEvents.h"
#include "residents/Celebrity.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "residents/arrivals/Street.h"
#include "shelter/floors/Floor.h"
#include "utils/Utils.h"

namespace skv {

ExpertArrivals::ExpertArrivals(IContext& context, KeeplingQueueManager& queue, const Ref<KeeplingQueueState>& record,
                               const Ref<FloorList>& floors)
    : _context(context), _queue(queue), _record(record), _floors(floors) {
    restoreWaitingCelebrity();
    // Until this answer comes the list is empty, and onNewFloorOpened() sends for nobody.
    context.content().getNextCelebrityFloor()->then(
        this, [this](const std::vector<int>& floorCounts) { _floorsForCelebrities = floorCounts; });
}

void ExpertArrivals::restoreWaitingCelebrity() {
    constexpr double FEET_Y = IContext::GROUND_LEVEL + 190;

    // The record is emptied as it is read; a saved state that is not an expert's is dropped.
    const Ref<KeeplingState> saved = std::exchange(_record->waitingCelebrityState, nullptr);
    if (!as<CelebrityState>(saved)) return;
    Celebrity& expert = *as<Celebrity>(_context.keeplingFactory().createKeepling(saved));
    expert.setPosition(Street::placeX(0), FEET_Y + IContext::TILE_SIZE * expert.desiredFloor());
    expert.setDirection(1);
    setWaitingCelebrity(expert);
}

void ExpertArrivals::setWaitingCelebrity(Celebrity& expert) {
    _waitingCelebrity = &expert;
    // The layer keeps its people in the order of their depth.
    expert.removeFromLayer();
    expert.addToLayer();
    expert.setAsWaitingCelebrity();
}

std::vector<Celebrity*> ExpertArrivals::expertsOnTheStreet() const {
    std::vector<Celebrity*> experts;
    for (const auto& arrival : _queue.allArrivals()) {
        if (auto* expert = as<Celebrity>(arrival)) experts.push_back(expert);
    }
    return experts;
}

void ExpertArrivals::onNewFloorCreated(const Floor& floor) {
    if (_waitingCelebrity && floor.type() != FloorType::CELEBRITY) {
        _waitingCelebrity->setDesiredFloor(floorBelowTheLast());
        // One TILE_SIZE per floor, the measure by which restoreWaitingCelebrity() places a saved
        // expert.
        _waitingCelebrity->setY(_waitingCelebrity->y() + IContext::TILE_SIZE);
        _waitingCelebrity->removeFromLayer();
        _waitingCelebrity->addToLayer();
    } else {
        // Also reached when an expert waits and the new floor is a celebrity one; the waiting
        // expert then keeps its goal.
        for (Celebrity* expert : expertsOnTheStreet()) expert->setDesiredFloor(floorBelowTheLast());
    }
    if (contains(PRODUCTION_FLOOR_TYPES, floor.type())) ++_record->celebrityFloorParams[floor.type()];
}

void ExpertArrivals::onNewFloorOpened() {
    if (_waitingCelebrity || !expertsOnTheStreet().empty()) return;
    const auto housed =
        std::ranges::count_if(*_floors, [](const auto& floor) { return floor->type() == FloorType::CELEBRITY; });
    // With required counts of 5 and 12, say, and one expert housed, the next comes at 12 floors of
    // whatever type. Past the end of the list none comes.
    if (housed < count(_floorsForCelebrities) && _floorsForCelebrities[housed] <= count(*_floors)) {
        tryToCreateCelebrity();
    }
}

// One of the kinds of which the most floors have been built since their last expert.
std::optional<FloorType> ExpertArrivals::getCelebrityType() const {
    std::vector<FloorType> leading;
    int most = 0;
    for (const auto& [type, built] : _record->celebrityFloorParams) {
        if (contains(_skippedCelebrityTypes, type)) continue;
        // Counts of 2, 3 and 3 leave the last two to draw from; when all are 0, they all tie.
        if (leading.empty() || built > most) {
            leading.clear();
            most = built;
        }
        if (built == most) leading.push_back(type);
    }
    return Utils::randomFromArray(leading, _context.random());
}

void ExpertArrivals::tryToCreateCelebrity() {
    const std::optional<FloorType> type = getCelebrityType();
    if (!type) return;
    _candidate = _context.keeplingFactory().createRandomCelebrity(*type);
    // An id of 0 means that the candidate is not loaded yet, so the event has to be awaited.
    if (_candidate->celebrityId() != 0) return onCelebrityLoaded();
    _candidate->addEventListenerOnce(SkelEvents::CELEBRITY_LOADED, this, &ExpertArrivals::onCelebrityLoaded);
}

void ExpertArrivals::onCelebrityLoaded() {
    // Emptied first, because a further search below fills `_candidate` again.
    const Ref<Celebrity> expert = std::exchange(_candidate, nullptr);
    if (expert->celebrityId() > 0) {
        expert->setPosition(Street::KERB_X, Street::LINE_Y);
        expert->setDesiredFloor(floorBelowTheLast());
        _queue.bringByCar(expert);
        // The count starts over only once an expert of this kind is on the way.
        _record->celebrityFloorParams[expert->skillType()] = 0;
    } else {
        // Barred before the next try, so that no kind is tried again and the search comes to an
        // end.
        _skippedCelebrityTypes.push_back(expert->skillType());
        expert->removeKeepling();
        _context.keeplingFactory().disposeKeepling(expert);
        tryToCreateCelebrity();
    }
}

}  // namespace skv
