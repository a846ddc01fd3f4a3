/*
 * Works out the car's y from the time elapsed in a run, without touching the car. The constructor
 * fixes the duration from distance and speed, and each advance adds time and picks the phase that
 * it falls in. The phases share their end points, so the position doesn't jump between them. A new
 * destination or speed needs a new object.
 */
#include "elevators/ElevatorMotion.h"

#include "context/IContext.h"
#include "vantor/tween/Transitions.h"

namespace skv {
namespace {

// The milliseconds and pixels of the parts of a run. The cruise takes the rest, and the slow part is at speed 1.
constexpr double START_TIME = 500;
constexpr double SLOW_TIME = 1000;
constexpr double FINISH_TIME = 500;
constexpr double START_OFFSET = 20;
constexpr double SLOW_OFFSET = 80;
constexpr double FINISH_OFFSET = 30;

constexpr double STREET_STOP = IContext::GROUND_LEVEL - 99;
constexpr double FIRST_FLOOR_STOP = IContext::HOUSE_HEIGHT - 75;

}  // namespace

double ElevatorMotion::stopOf(int floor) {
    // Floor 1 is at the first stop and floor 3 two tiles below it.
    return floor <= 0 ? STREET_STOP : FIRST_FLOOR_STOP + (floor - 1) * IContext::TILE_SIZE;
}

int ElevatorMotion::floorAt(double y) {
    constexpr double BELOW_THE_TOP = 80;
    return cut((y + BELOW_THE_TOP - IContext::GROUND_LEVEL) / IContext::TILE_SIZE);
}

ElevatorMotion::ElevatorMotion(double from, double to, double speed)
    : _startPosition(from), _endPosition(to), _slowTime(SLOW_TIME / speed) {
    const double floors = std::abs(to - from) / IContext::TILE_SIZE;
    // Ten floors at speed 2 take 500 + 5000 + 500 + 500 = 6500 milliseconds.
    _time = START_TIME + floors * 1000 / speed + _slowTime + FINISH_TIME;
}

double ElevatorMotion::advance(double elapsedMillis) {
    _timeDiff += elapsedMillis;
    if (_timeDiff >= _time) return _endPosition;

    // The sign mirrors the offsets for a run upwards.
    const double down = _endPosition > _startPosition ? 1 : -1;
    const double finishBegins = _time - FINISH_TIME;
    const double slowBegins = finishBegins - _slowTime;
    const double cruiseFrom = _startPosition + down * START_OFFSET;
    const double finishFrom = _endPosition - down * FINISH_OFFSET;
    const double slowFrom = finishFrom - down * SLOW_OFFSET;
    const auto share = [this](double begin, double end) { return (_timeDiff - begin) / (end - begin); };

    if (_timeDiff < START_TIME) {
        const double eased = getTransition(Transitions::EASE_IN_BACK)(share(0, START_TIME));
        // The easing first swings backwards, and the limit keeps a car that leaves the street from
        // rising above its stop there.
        return std::max(std::lerp(_startPosition, cruiseFrom, eased), STREET_STOP);
    }
    if (_timeDiff < slowBegins) return std::lerp(cruiseFrom, slowFrom, share(START_TIME, slowBegins));
    if (_timeDiff <= finishBegins) return std::lerp(slowFrom, finishFrom, share(slowBegins, finishBegins));
    return std::lerp(finishFrom, _endPosition, getTransition(Transitions::EASE_OUT_BACK)(share(finishBegins, _time)));
}

std::optional<double> ElevatorMotion::engineVolume() const {
    if (_timeDiff < START_TIME || _timeDiff > _time - FINISH_TIME) return std::nullopt;
    // In a run of 6500 milliseconds the fade lasts from 500 to 6000, and is at 0.5 after 3250.
    return 1 - (_timeDiff - START_TIME) / (_time - START_TIME - FINISH_TIME);
}

}  // namespace skv
