/*
 * Sums a touch's moves along each axis from its beginning and judges the sums at its end; a null
 * touch changes nothing.
 */
#include "ui/TapTracker.h"

#include <cmath>
#include <utility>

#include "context/IContext.h"
#include "vantor/events/Touch.h"

namespace skv {

bool TapTracker::follow(const Touch* touch, double limitScale) {
    if (!touch) return false;
    if (touch->isEnd()) {
        const double limit = IContext::MOVE_OFFSET * limitScale;
        // Clearing the press here means that an end without a beginning is no tap.
        return std::exchange(_pressed, false) && _travel.x < limit && _travel.y < limit;
    }
    if (touch->isBegan()) {
        _pressed = true;
        _travel = {};
    } else if (touch->isMoved()) {
        _travel.x += std::abs(touch->globalX() - _last.x);
        _travel.y += std::abs(touch->globalY() - _last.y);
    }
    _last = touch->getLocation();
    return false;
}

}  // namespace skv
