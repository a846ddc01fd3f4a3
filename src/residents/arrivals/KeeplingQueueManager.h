#pragma once

#include <vector>

#include "context/IContext.h"
#include "enums/ArrivalType.h"
#include "shelter/Lists.h"
#include "ui/TapTracker.h"

namespace vantor {
class Quad;
class TouchEvent;
}  // namespace vantor

namespace skv {

class ArrivalTimers;
class CarDispatch;
class Celebrity;
class Courier;
class Elevator;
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
    // Lets a cut-scene wait for the elevator to be free, and keeps its passenger from being sent away.
    void watchElevator(Elevator* elevator);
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
    // The queue, and then those who are coming by car to join it.
    std::vector<Ref<Keepling>> allArrivals() const;
    bool hasKeeplingsWaitingToFloor(int floor) const;
    int numberOfKeeplingsWaitingToFloor(int floor) const;
    // Those bound for the floor who can no longer be sent away, because they ride down to it or have been paid for:
    // each keeps a place there that nobody else may take.
    int placesKeptOn(int floor) const;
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
    void restoreQueue();
    Ref<Courier> getCourierFromPool(KeeplingState* record, int floor);
    void tryToStartTimerToQueue();
    void onQueueCourier();
    void onPremumKeeplingTimer();
    void onOutOfCar(Event& event);
    void onQueueTouched(TouchEvent& event);

    void onDriveStarted();
    void addSpeededUpKeeplingAsWaitingKeepling(Keepling& keepling);
    void onSteppedBack(Event& event);
    void fetchSpeededUpKeepling();
    void endCutsceneOf(const Keepling& keepling);
    bool isElevatorFree() const;

    void showOnStreet(Keepling& keepling) const;
    void showQueueBubble(Keepling& keepling) const;
    static void showDestination(Keepling& keepling);
    void stepToPlace(int place);
    bool takeOutOfQueue(Keepling& keepling);
    void closeRanks(int place);
    void restartGuestTimerIfEmpty();
    void onGuestLeavingTimer();
    bool isBoundForFullFloor(const Keepling& keepling) const;
    bool isPassenger(const Keepling& keepling) const;
    bool mayBeSentAway(const Keepling& keepling) const;
    void leaveKeepling(Keepling& keepling);
    void onLeaverGone(Event& event);
    // Null for the street and for a floor that does not exist.
    Floor* floorAt(int number) const;

    IContext& _context;
    Ref<KeeplingQueueState> _keeplingQueueState;
    Ref<FloorList> _floors;
    Weak<Elevator> _elevator;
    Ref<CarDispatch> _carDispatch;
    Ref<ArrivalTimers> _timers;
    Ref<ExpertArrivals> _experts;
    Ref<TimerWithReload> _timerForGuestLeaving;

    std::vector<Ref<Keepling>> _waitingKeeplings;
    // Those who will join the queue when their car has left.
    std::vector<Ref<Keepling>> _comingByCar;
    // Those who are walking off.
    std::vector<Ref<Keepling>> _keeplingToRemove;
    std::vector<Ref<Courier>> _courierPool;
    // The sped-up resident whose cut-scene is running.
    Ref<Keepling> _speededUpKeepling;

    Ref<Quad> _touchableQuad;
    WalkBuffer<Ref<Keepling>> _walk;
    TapTracker _tap;
    bool _elevatorInUse = false;
    bool _keeplingsHidden = false;
    bool _leaveQueue = false;
};

}  // namespace skv
