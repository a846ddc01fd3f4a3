/*
 * Keeps the latest two positions of a pointer, from which its movement is worked out.
 */
#include "vantor/events/Touch.h"

#include <array>
#include <cmath>

#include "platform/Text.h"
#include "vantor/display/DisplayObject.h"

namespace vantor {

// Both positions start out equal, so a new touch reports no movement.
Touch::Touch(int id, double x, double y, TouchPhase phase, DisplayObject* target)
    : _id(id), _location{x, y}, _previous{x, y}, _phase(phase), _target(target) {}

double Touch::touchDistance() const {
    return std::hypot(getHorizontalMovement(), getVerticalMovement());
}

std::string Touch::toString() const {
    // The names must stand in the order of TouchPhase, whose value is the index.
    constexpr std::array PHASES = {"HOVER", "BEGAN", "MOVED", "STATIONARY", "ENDED"};
    return platform::concat("Id=", _id, ", globalX=", globalX(), ", globalY=", globalY(),
                            ", phase=", PHASES.at(static_cast<std::size_t>(_phase)));
}

void Touch::setPosition(double x, double y) {
    // The old location must be saved before it is overwritten, or the distance would come out as
    // 0.
    _previous = _location;
    _location = {x, y};
}

void Touch::setTarget(DisplayObject* target) {
    _target = target;
}

}  // namespace vantor
