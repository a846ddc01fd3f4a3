#pragma once

#include "shelter/level/LevelConcern.h"

namespace skv {

struct ParameterValues;

// Builds the shelter from the saved game, and wires each manager's events to the concern that answers them or, through
// the level, to the game. What comes from the content database arrives later.
class ShelterSetUp : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void run(PlayerState& saved, ToDoManager& todoManager);

private:
    void makeConcerns();
    void makeStreet(const PlayerState& saved);
    void makeElevator(int kind);
    void makeTunnelManager();
    void makeCelebrityManager();
    void makeResidentialManager(const PlayerState& saved);
    void makeAssessmentManager();
    void startQueue();
    void makeProductionManager();
    void makePromotionManager(const PlayerState& saved);
    void allowCutscenes(EventDispatcher& source) const;
    void allowJumps(EventDispatcher& source) const;
    void removeOn(EventType type, EventDispatcher& source) const;
    void onParameters(const ParameterValues& values);
};

}  // namespace skv
