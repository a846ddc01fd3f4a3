#pragma once

#include <map>
#include <vector>

#include "data/records/KeeplingState.h"

namespace skv {

// The arrivals on the street and the timers that bring more.
class KeeplingQueueState final : public Record {
public:
    std::string_view alias() const override { return "KeeplingQueueState"; }
    void describe(Fields& fields) override;

    // How many production floors of each kind were built since that kind's last expert.
    std::map<FloorType, int> celebrityFloorParams = {{FloorType::CULTURE, 0},
                                                     {FloorType::FOOD, 0},
                                                     {FloorType::SCIENCE, 0},
                                                     {FloorType::SECURITY, 0},
                                                     {FloorType::WORKSHOP, 0}};
    // Front first.
    std::vector<Ref<KeeplingState>> queueState;
    Ref<KeeplingState> waitingCelebrityState;
    // Starts long in the past, so the first premium resident is due at once.
    Millis timerWhenNextPremiumKeeplingInQueue = 14'400'000;
    // A span, not a moment.
    Millis leftTimeForGuestLeaving = 300'000;
};

}  // namespace skv
