#pragma once

#include "shelter/level/LevelConcern.h"

namespace skv {

class TeleportKeeplingEvent;

// Brings a bought worker to her floor. She appears in the car one floor above it, and rides down by herself.
class WorkaholicTrip : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void onTeleportWorkaholicToProductionFloor(TeleportKeeplingEvent& event);

private:
    void fetch(const Ref<Keepling>& worker, int floorNumber);
    void carry(Keepling& worker, int floorNumber);
};

}  // namespace skv
