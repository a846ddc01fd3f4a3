#pragma once

#include <limits>
#include <optional>

#include "context/IContext.h"
#include "data/records/PlayerState.h"
#include "shelter/Lists.h"

namespace skv {

class KeeplingEvent;
class KeeplingQueueManager;
class MoveInKeeplingEvent;
class ResidentialFloor;

// Decides when new residents come, and carries out what the player asks for in a residential floor's window.
// Each opened floor with room has at most one resident on his way, who joins the street queue when his time has come.
// It sends START_FRIENDS_TUTORIAL, START_HIRE_PROMOTION, SET_LEVEL_Y, RESTORE_LEVEL_Y, MOVE_OUT_KEEPLING,
// ELEVATOR_MODE, NOT_ENOUGH_FUNDS, PREMIUM_CURRENCY and MOVED_IN_SKILLED_KEEPLING.
class ResidentialFloorManager : public EventDispatcher {
public:
    // The time of an arrival whose wait is still being looked up, and of the next arrival when there is none.
    static constexpr double NEVER = std::numeric_limits<double>::max();

    struct Arrival {
        Ref<Keepling> keepling;
        // In milliseconds since the epoch; 0 once the player has paid for a lift by car.
        double time = NEVER;
    };

    ResidentialFloorManager(IContext& context, const Ref<KeeplingList>& keeplings, const Ref<FloorList>& floors,
                            const Ref<KeeplingQueueManager>& queue, const MoveInTimes& savedTimes);

    // Call it once the floor is in the level's list.
    void addFloor(ResidentialFloor* floor);
    // Draws the resident who can be bought at once anew.
    void onBasicTutorialEnded();
    void tick(double elapsedMillis);

    // The number of the first opened floor with room, or 0.
    int findFreeFloor() const;
    MoveInTimes getResidentialFloorKeeplingsTimes() const;
    double getTimeWhenNextKeeplingComes() const;
    std::optional<Arrival> getKeeplingAndTimeForCloserOne() const;
    void speedUpMovingInKeepling(Keepling* keepling);
    // Takes him off his home floor.
    void removeKeepling(Keepling* keepling);

    // Opens the window, if the floor is a residential one.
    void onFloorClicked(Floor* floor);
    // The floor tapped last, if any.
    ResidentialFloor* getFloor() const { return _floor; }

private:
    int ordinalOf(const Floor* floor) const;
    const Arrival* arrivalFor(int floorNumber) const;
    void dropArrivalFor(int floorNumber);
    void setTime(const Keepling* keepling, double time);
    void advanceSchedule(ResidentialFloor& floor);
    void lookUpWait(ResidentialFloor& floor, Keepling* keepling);
    void onWaits(const Ref<ResidentialFloor>& floor, const Ref<Keepling>& keepling, const std::vector<int>& seconds);
    void makeInstantKeepling();

    // ResidentialFloorRequests.cpp
    void fillWindow();
    int placesOffered(const Floor& floor) const;
    void restoreLevelY();
    void passOn(Event& event);
    void onMoveOut(KeeplingEvent& event);
    void onCallElevator(Event& event);
    void onInstantMoveIn(Event& event);
    void onFriendMoveIn(MoveInKeeplingEvent& event);
    void moveIn(Keepling* keepling);
    void finishMoveIn();
    void checkProductionFloors();

    IContext& _context;
    Ref<KeeplingList> _keeplings;
    Ref<FloorList> _floors;
    Ref<KeeplingQueueManager> _keeplingQueueManager;
    // In the order of registration.
    std::vector<Ref<ResidentialFloor>> _residentialFloors;
    Ref<ResidentialFloor> _floor;
    std::vector<Arrival> _residentialFloorKeeplingsTimes;
};

}  // namespace skv
