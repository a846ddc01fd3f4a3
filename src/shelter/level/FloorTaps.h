#pragma once

#include "enums/SkelWindows.h"
#include "shelter/level/LevelConcern.h"

namespace skv {

// Decides, by the game's mode and the floor's kind, who answers a tap on a floor.
class FloorTaps : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void onFloorClicked(Event& event);
    // Asked for by a tap on a residential floor, and passed on only while the friend would find a job.
    void onStartFriendsTutorial(Event& event);

private:
    void route(Floor* floor);
    bool awaitsPassenger(const Floor& floor) const;
    // Closes the other floor windows. False, and nothing is closed, when this one is up already.
    bool makeWayFor(WindowName window) const;
    void onTunnelTapped(TunnelFloor& floor);
};

}  // namespace skv
