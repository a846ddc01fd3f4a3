#pragma once

#include "shelter/level/LevelConcern.h"

namespace skv {

class Celebrity;
class KeeplingEvent;

// Keeps the list of residents, and the passers-by who are walking off: who comes, who is ticked and who goes.
class Population : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    // Puts the saved residents back on their floors. One who has no valid home is dropped.
    void restore(const std::vector<Ref<KeeplingState>>& records);
    void tick(double elapsedMillis);

    void addLivingKeepling(Keepling& keepling);
    // Makes a newcomer appear on the floor as its resident. The source is for the statistics.
    void settle(Keepling& keepling, Floor& floor, std::string_view source);
    // A courier or a visitor who has delivered is no longer saved, or he would deliver again after a restart.
    void addPasserBy(Keepling& keepling);
    // Whoever walks off this floor to the right from now on has left the shelter.
    void watchExit(Floor& floor);
    // Experts never leave.
    void onKeeplingRemoved(KeeplingEvent& event);

private:
    void restoreExpert(const Ref<KeeplingState>& record);
    void restoreResident(const Ref<KeeplingState>& record);
    void appearOn(Floor& floor, Keepling& keepling);
    void reportHeadcount() const;

    std::vector<Ref<Keepling>> _notResidentialKeeplings;
    WalkBuffer<Ref<Keepling>> _walk;
};

}  // namespace skv
