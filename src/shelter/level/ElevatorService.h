#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "enums/ElevatorState.h"
#include "shelter/level/LevelConcern.h"

namespace skv {

class ElevatorEvent;
class KeeplingOnFloorEvent;

// Runs the car for the four kinds of trip. Each has two legs: a pick-up, on which the empty car goes to a floor, and a
// ride, from a passenger's boarding until he has walked out.
class ElevatorService : public LevelConcern {
public:
    // Where a passenger stands, from the car's x.
    static constexpr double DOOR_X = 70;

    // Any of the calls may be empty.
    struct PickUp {
        int floor = 0;
        ElevatorCall how;
        std::function<void()> onArrived = {};
        std::function<void()> onCancelled = {};
    };
    struct Ride {
        // AUTO_PILOT waits for the button; MANUAL_STEERING sets off at once.
        ElevatorState steering = ElevatorState::AUTO_PILOT;
        std::function<void()> onInside = {};
        // Wherever he got out, which after a cancel is where he got in.
        std::function<void(KeeplingOnFloorEvent&)> onOut = {};
    };

    using LevelConcern::LevelConcern;

    // False when the car is booked already.
    bool call(PickUp pickUp);
    // For a trip that cannot take no for an answer.
    void whenFree(std::function<void()> book);
    void board(Keepling& passenger, Ride ride);
    // Turns the car back, if it still can.
    void elevatorModeOff();
    void checkIfThereIsKeeplingInQueue();

    void setButton(bool pressed) { _buttonPressed = pressed; }
    // Holds the button and ignores every cancel, until the passenger has walked out.
    void commit() { _committed = true; }
    void tick(double elapsedMillis);
    // The statistic and the achievements of a delivery.
    void reportTransport(std::string_view passengerType) const;

    void onElevatorOnFloor(ElevatorEvent& event);

private:
    bool isFree() const;
    void announce(ElevatorCall how);
    void start();
    void onReadyToStart();
    void onPickUpFloor(ElevatorEvent& event);
    void onPassengerInside();
    void onPassengerOut(KeeplingOnFloorEvent& event);

    std::optional<PickUp> _pickUp;
    Ride _ride;
    std::deque<std::function<void()>> _awaitingFreeCar;
    bool _buttonPressed = false;
    bool _committed = false;
};

}  // namespace skv
