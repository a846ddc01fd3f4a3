#pragma once

#include <optional>

namespace skv {

// The course of one run of the elevator: it backs off and starts, cruises, slows down and settles on its stop.
class ElevatorMotion {
public:
    // Where the car stands at a floor; the street is floor 0.
    static double stopOf(int floor);
    static int floorAt(double y);

    ElevatorMotion() = default;
    // The speed is in floors a second.
    ElevatorMotion(double from, double to, double speed);

    double destination() const { return _endPosition; }
    // Lets the milliseconds pass, and gives the car's y.
    double advance(double elapsedMillis);
    // Fades from 1 to 0 between the start and the settling, and is none during those two.
    std::optional<double> engineVolume() const;

private:
    double _startPosition = 0;
    double _endPosition = 0;
    double _timeDiff = 0;
    double _slowTime = 0;
    double _time = 0;
};

}  // namespace skv
