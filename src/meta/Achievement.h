#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "data/records/AchievementState.h"
#include "enums/Prelude.h"

namespace skv {

// One goal: its saved record, and what the content asks of each of its counters.
class Achievement : public RefCounted {
public:
    // Counters are numbered from 1.
    static constexpr int COUNTERS = 3;

    struct Requirement {
        // Out of reach until the content has been read.
        double value = std::numeric_limits<double>::max();
        // The good whose sales advance the counter.
        std::optional<int> productId;
    };

    explicit Achievement(const Ref<AchievementState>& state) : _state(state) {}

    const Ref<AchievementState>& state() const { return _state; }
    int id() const { return _state->id; }
    bool completed() const { return _state->completed; }
    bool collectedBonus() const { return _state->collectedBonus; }
    bool fb_shared() const { return _state->fb_shared; }
    void setAsCompleted() { _state->completed = true; }
    void setBonusAsCollected() { _state->collectedBonus = true; }
    void setBonusAsFB_Shared() { _state->fb_shared = true; }

    double progresStatus(int counter) const { return (*_state).*STATUS.at(counter - 1); }
    // Never above the requirement.
    void setProgresStatus(int counter, double value) {
        (*_state).*STATUS.at(counter - 1) = std::min(value, requirement(counter).value);
    }
    const Requirement& requirement(int counter) const { return _requirements.at(counter - 1); }
    void setRequirement(int counter, const Requirement& requirement) { _requirements.at(counter - 1) = requirement; }
    bool isMet(int counter) const { return progresStatus(counter) >= requirement(counter).value; }

private:
    static constexpr std::array STATUS = {&AchievementState::progressStatus1, &AchievementState::progressStatus2,
                                          &AchievementState::progressStatus3};

    Ref<AchievementState> _state;
    std::array<Requirement, COUNTERS> _requirements;
};

}  // namespace skv
