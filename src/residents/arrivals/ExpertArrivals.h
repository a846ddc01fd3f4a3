#pragma once

#include <optional>
#include <vector>

#include "context/IContext.h"
#include "enums/FloorType.h"
#include "shelter/Lists.h"

namespace skv {

class Celebrity;
class KeeplingQueueManager;
class KeeplingQueueState;

// Sends for the experts, one at a time as the shelter deepens, and keeps the one who has ridden down waiting below the
// last floor until a floor is built for them. It belongs to the queue that it is given.
class ExpertArrivals final : public RefCounted {
public:
    ExpertArrivals(IContext& context, KeeplingQueueManager& queue, const Ref<KeeplingQueueState>& record,
                   const Ref<FloorList>& floors);

    void onNewFloorCreated(const Floor& floor);
    void onNewFloorOpened();

    const Ref<Celebrity>& waitingCelebrity() const { return _waitingCelebrity; }
    void setWaitingCelebrity(Celebrity& expert);
    Ref<Celebrity> takeWaitingCelebrity() { return std::exchange(_waitingCelebrity, nullptr); }

private:
    void restoreWaitingCelebrity();
    std::vector<Celebrity*> expertsOnTheStreet() const;
    std::optional<FloorType> getCelebrityType() const;
    void tryToCreateCelebrity();
    void onCelebrityLoaded();
    int floorBelowTheLast() const { return count(*_floors) + 1; }

    IContext& _context;
    KeeplingQueueManager& _queue;
    Ref<KeeplingQueueState> _record;
    Ref<FloorList> _floors;
    // How many floors the shelter needs for each expert in turn.
    std::vector<int> _floorsForCelebrities;
    // The kinds of which no expert is left.
    std::vector<FloorType> _skippedCelebrityTypes;
    // Made, but not yet known to be anybody.
    Ref<Celebrity> _candidate;
    Ref<Celebrity> _waitingCelebrity;
};

}  // namespace skv
