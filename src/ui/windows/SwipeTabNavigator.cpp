/*
 * Turns sideways touches into tab changes. While a touch moves, drag shifts the strip and may turn
 * a tab once it is pulled far enough; at the end, release checks for a flick and lets the strip
 * slide to the current tab.
 */
#include "ui/windows/SwipeTabNavigator.h"

#include "platform/Loop.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr int LONGEST_FLICK_MILLIS = 500;

}  // namespace

void SwipeTabNavigator::swipeOn(DisplayObject& surface) {
    surface.addEventListener(TouchEvent::TOUCH, this, &SwipeTabNavigator::onSlide);
}

void SwipeTabNavigator::onSlide(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!_slideEnabled || !touch || destroyed()) return;
    if (touch->isBegan()) {
        _firstStep = {};
        _isHolding = true;
        _hasMoved = false;
        _travel = 0;
    } else if (touch->isMoved()) {
        _travel += touch->touchDistance();
        drag({touch->getHorizontalMovement(), touch->getVerticalMovement()});
    } else if (touch->isEnd()) {
        release();
    }
}

void SwipeTabNavigator::drag(Point step) {
    // Steps without sideways movement are replaced, so the flick's clock starts at the first
    // sideways step and not at the press.
    if (_firstStep.step.x == 0) _firstStep = {step, _context.loop().now()};
    if (!_isHolding || !followsMove(step, !std::exchange(_hasMoved, true))) return;

    // The strip can be pulled only a little beyond its first and last tab.
    const double middle = IContext::DESIGN_WIDTH / 2;
    const double x = _verticalCanvas->x() + step.x;
    if (x <= middle - 90 * _context.scale() && x + stripLength() >= middle + 50 * _context.scale()) {
        _verticalCanvas->setX(x);
    }

    // At rest this is 0. With a pitch of 700, tab 2 and the strip at -1000 it is 400, which in a
    // viewport 768 wide turns back to tab 1. Measured from there it is -300, so the next move does
    // not turn again.
    const double pulled = _currentIndex * TAB_PITCH + _verticalCanvas->x();
    if (std::abs(pulled) > _context.viewportWidth() / 2) {
        // Only the time is cleared. The step stays, so drag records no new start and the release
        // cannot turn a second tab as a flick.
        _firstStep.time.reset();
        turnBy(pulled > 0 ? -1 : 1);
    }
}

void SwipeTabNavigator::release() {
    _isHolding = false;
    const SidewaysStep first = std::exchange(_firstStep, {});
    const bool quick = first.time && _context.loop().now() - *first.time < LONGEST_FLICK_MILLIS;
    if (quick && _travel >= _shortestFlick && std::abs(first.step.x) > std::abs(first.step.y))
        turnBy(first.step.x > 0 ? -1 : 1);
    // Needed even when no tab was turned, to slide a strip that was let go halfway back into line.
    gotoBookmark(_currentIndex);
}

void SwipeTabNavigator::turnBy(int tabs) {
    setCurrentIndex(std::clamp(_currentIndex + tabs, 0, count(_tabs) - 1));
}

}  // namespace skv
