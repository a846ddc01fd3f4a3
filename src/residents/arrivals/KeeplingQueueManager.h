#pragma once

#include <vector>

#include "context/IContext.h"
#include "enums/ArrivalType.h"
#include "shelter/Lists.h"

namespace vantor {
class Quad;
class TouchEvent;
}  // namespace vantor

namespace skv {

class ArrivalTimers;
class CarDispatch;
class Celebrity;
class Courier;
class ExpertArrivals;
class KeeplingQueueState;
class KeeplingState;
class TimerWithReload;

// The street in front of the elevator: who stands in the queue, who gives up, and who is handed to the elevator.
// Sends ELEVATOR_MODE, KEEPLING_IN_QUEUE, KEEPLING_LEFT, CUTSCENE_ON (a CutsceneEvent) and CUTSCENE_OFF.
class KeeplingQueueManager final : public EventDispatcher {
public:
    KeeplingQueueManager(IContext& context, const Ref<KeeplingQueueState>& record);

    void init(const Ref<FloorList>& floors);
    void tick(double elapsedMillis);
    void destroy() override;
    // The record, brought up to date for a save.
    Ref<KeeplingQueueState> keeplingQueue();

    // Newcomers. One on foot stands on the street until the caller queues it.
    Ref<Keepling> createKeepling(bool premium = false, KeeplingState* record = nullptr,
                                 ArrivalType arrival = ArrivalType::FOOT);
    Ref<Keepling> createMaleKeepling(bool premium = false);
    // Null when there is no errand to give.
    Ref<Courier> createCourier(int floor);
    void addWaitingKeepling(Keepling* keepling);
    // Comes by car, in a cut-scene, and goes to the front.
    void addSpeededUpKeepling(Keepling* keepling) { bringByCar(keepling); }
    // Joins the queue once its car has left.
    void bringByCar(Keepling* keepling);
    // The car only: the caller hears OUT_OF_CAR on the resident and sees to the rest.
    void tryToStartCarEvent(Keepling* keepling = nullptr);

    // The queue, front first.
    const std::vector<Ref<Keepling>>& waitingKeeplings() const { return _waitingKeeplings; }
    bool isThereKeeplingAwaitingInQueue() const { return !_waitingKeeplings.empty(); }
    Ref<Keepling> peekFirstKeeplingFromQueue() const { return _waitingKeeplings.at(0); }
    // The queue, and then those who wait for a car or ride in one.
    std::vector<Ref<Keepling>> allArrivals() const;
    bool hasKeeplingsWaitingToFloor(int floor) const;
    int numberOfKeeplingsWaitingToFloor(int floor) const;
    void checkIfThereIsKeeplingInQueue();
    void moveToQueueEnd(Keepling* keepling);

    // Leaving
    void leaveKeeplingsWaitingToFloor(int floor);
    // Sends away the first arrival that cannot be housed.
    void setFirstKeeplingToLeave();
    // Vanishes on the spot, and is the caller's from then on.
    void removeKeepling(Keepling* keepling);
    // Whether guests give up as time passes.
    bool leaveQueue() const { return _leaveQueue; }
    void setLeaveQueue(bool leave) { _leaveQueue = leave; }

    // A trip from the street, in the order of its steps. The passenger stays queued until delivered.
    void setElevatorInUse(bool inUse);
    Ref<Keepling> getKeeplingToElevator();
    void onKeeplingInElevator();
    void onKeeplingWentToFloor(Keepling* keepling);
    void onKeeplingLeftOnGroundFromElevator(Keepling* keepling);

    // Experts
    void onNewFloorCreated(Floor* floor);
    void onNewFloorOpened();
    // The expert who stands below the last floor until a floor is built for them; null when there is none.
    Ref<Celebrity> waitingCelebrity() const;
    // Hands that expert over.
    Ref<Celebrity> addWaitingCelebrityToFloor();

    // Starts the timers that a tutorial has kept stopped.
    void setStandardMode();
    void onBasicTutorialEnded();
    void hideKeeplings();
    void showKeeplings();
    void manageSoundsVolume(double distance);
    void onSwitchToTunnel();
    void onIsBackFromTunnel();

private:
    IContext& _context;
    std::vector<Ref<Keepling>> _waitingKeeplings;
    bool _leaveQueue = false;
};

}  // namespace skv
