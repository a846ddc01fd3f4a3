#pragma once

#include <deque>
#include <optional>

#include "elevators/ElevatorMotion.h"
#include "enums/ElevatorState.h"
#include "ui/SkelSprite.h"
#include "ui/TapTracker.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class ElevatorEvent;
class IElevatorAnimation;
class SkelSound;
class TimerWithReload;

// The shelter's one car, which carries a resident at a time between the street (floor 0) and the floors. It never
// decides where to go: the level books it, starts it and steers it.
// Sends ELEVATOR_ON_FLOOR (on every tick that it stands at its target), ELEVATOR_UP, ELEVATOR_DOWN,
// KEEPLING_IN_ELEVATOR, KEEPLING_ON_FLOOR, ELEVATOR_READY_TO_START, ELEVATOR_CLICKED, OPEN_STREET, CLOSE_STREET and
// ELEVATOR_UPGRADE_END.
class Elevator final : public SkelSprite {
public:
    static constexpr int NOT_CALLED = -1;

    Elevator(IContext& context, int kind);

    // Books the car, unless it is booked. With `teleport` it may skip the part of its way that is off the screen.
    bool call(int floor, bool teleport);
    // Sets off for the booked floor.
    void start();
    // Ignored unless the car is booked for the resident's starting floor.
    void getInKeepling(Keepling* keepling, ElevatorState next = ElevatorState::AUTO_PILOT);
    // Whether the panel's arrow is held. Told before every tick.
    void buttonState(bool held);
    // Cancels the trip. False when there is none, or the passenger is all but there.
    bool elevatorModeOff();
    void removeAllElevatorModeListeners();
    void tick(double elapsedMillis);

    ElevatorState state() const { return _state; }
    int getTargetFloor() const;
    int currentFloor() const { return ElevatorMotion::floorAt(y()); }
    int calledFloor() const { return _calledFloor; }
    // The passenger, who may still be walking in or out.
    const Ref<Keepling>& keepling() const { return _keepling; }
    bool keeplingInside() const { return _keeplingInside; }
    bool isReadyToStart() const { return _isReadyToStart; }
    const std::deque<ElevatorState>& queuedActions() const { return _queuedActions; }
    bool centerOnElevator() const { return _centerOnElevator; }
    void setCenterOnElevator(bool center) { _centerOnElevator = center; }

    int elevatorId() const { return _elevatorId; }
    void improve(int kind);
    // Sends ELEVATOR_UPGRADE_END when the time is up; the listener then restores the owned kind.
    void temporaryImprove(int kind, int seconds);
    void cancelTemporaryImprovement();
    bool temporaryImproved() const { return _temporaryImproved; }
    bool availableUpgrade() const;
    bool availablePremiumUpgrade() const;

    bool visible() const override;
    void setVisible(bool visible) override;
    void setX(double x) override;
    void setY(double y) override;
    double height() const override { return _back->height(); }
    void highlight() override;
    void greyOut() override;
    void destroy() override;

    // What takes the taps on the car.
    SkelSprite& front() const { return *_frontLayer; }

private:
    void setState(ElevatorState state);
    void resetTime();
    void jumpToScreenEdge();
    void updateEngineSound();
    bool isAlmostThere() const;
    std::optional<ElevatorState> takeQueuedAction();
    void onWalkedIn();
    void checkDelivery(ElevatorEvent& event);
    void getOut();
    void onWalkedOut(Event& event);
    void onImprovementOver();
    void onTouch(TouchEvent& event);

    ElevatorState _state = ElevatorState::READY;
    bool _isReadyToStart = true;
    int _calledFloor = NOT_CALLED;
    // The booking is for a later trip than the passenger's.
    bool _bookedAhead = false;
    bool _teleport = false;
    bool _centerOnElevator = false;
    Ref<Keepling> _keepling;
    bool _keeplingInside = false;
    std::deque<ElevatorState> _queuedActions;

    // In floors a second: with a passenger, empty, and now.
    double _arrivalTime = 1;
    double _returnTime = 1;
    double _speed = 1;
    ElevatorMotion _motion;

    int _elevatorId = 0;
    Ref<IElevatorAnimation> _elevatorAnimation;
    Ref<SkelSprite> _back;
    Ref<SkelSprite> _frontLayer;
    TapTracker _tap;
    bool _temporaryImproved = false;
    Ref<TimerWithReload> _improvementTimer;
    Ref<SkelSound> _engineSound;
    double _engineSoundVolume = 1;
};

}  // namespace skv
