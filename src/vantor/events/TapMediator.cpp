/*
 * Adds up the movement of a touch from its press on, and at its release dispatches TAP if the sum
 * is below a limit that grows with the screen's density.
 */
#include "vantor/events/TapMediator.h"

namespace vantor {

namespace {

constexpr double LONGEST_TAPS_PER_INCH = 4.5;

}

// At 180 dots per inch the limit is 180 / 4.5 = 40 pixels.
TapMediator::TapMediator(EventDispatcher* target, double dotsPerInch)
    : _target(target), _longestTap(dotsPerInch / LONGEST_TAPS_PER_INCH) {
    _target->addEventListener(TouchEvent::TOUCH, this, &TapMediator::onTouch);
}

void TapMediator::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(_target);
    if (!touch || !_target) return;
    if (touch->isBegan()) {
        resetSwipeDistance();
    } else if (touch->isMoved() && _totalSwipeDistance) {
        *_totalSwipeDistance += touch->touchDistance();
    } else if (touch->isEnd() && wasTouchTap()) {
        _target->dispatch(TAP);
    }
}

bool TapMediator::wasTouchTap() const {
    return _totalSwipeDistance && *_totalSwipeDistance < _longestTap;
}

void TapMediator::destroy() {
    if (_target) _target->removeEventListener(TouchEvent::TOUCH, this, &TapMediator::onTouch);
    _target = nullptr;
}

}  // namespace vantor
