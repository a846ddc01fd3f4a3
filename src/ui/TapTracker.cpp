#include "ui/TapTracker.h"

#include <cmath>
#include <utility>

#include "context/IContext.h"
#include "vantor/events/Touch.h"

namespace skv {

bool TapTracker::follow(const Touch* touch) {
    if (!touch) return false;
    if (touch->isEnd()) {
        return std::exchange(_pressed, false) && _travel.x < IContext::MOVE_OFFSET && _travel.y < IContext::MOVE_OFFSET;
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
