/*
 * Keeps the scroll place in `_rect`, apart from the content itself: touches and `setPosition`
 * change only the leading edge there, and `tick` adds the speed and then moves the content to it.
 * The leading edge is 0 at the start and turns negative as the content scrolls on. When the
 * content fits the view there is no `_rect`, and touches and ticks do nothing. Call `init` before
 * `addChild`, which compares the content with the view's size.
 */
#include "ui/ScrollContainer.h"

#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr double FRICTION = 0.92;
// The part of the gap that springing back closes in a tick, and the gap at which it ends.
constexpr double SPRING = 0.25;
constexpr double SNAP_DISTANCE = 2;
constexpr double SMALLEST_FLICK = 3;
constexpr double STOPPING_SPEED = 0.05;
constexpr double RESTING_SPEED = 0.01;

}  // namespace

void ScrollContainer::init(int width, int height, Orientation orientation, bool masked) {
    _width = width;
    _height = height;
    _orientation = orientation;
    _masked = masked;
    _offset = 0;
    _velocity = _previousVelocity = 0;
    _isMoving = _mustReturn = false;
    _enabled = true;

    const auto touchQuad = makeRef<Quad>(width, height, 0);
    touchQuad->setAlpha(0);
    touchQuad->addEventListener(TouchEvent::TOUCH, this, &ScrollContainer::onTouch);
    // The base method is called by name, because this class's own `addChild` would take the quad
    // for the content.
    SkelSprite::addChild(touchQuad);
    if (masked) setMask({0, 0, double(width), double(height)});
}

void ScrollContainer::addChild(DisplayObject* content) {
    _canvas = content;
    _rect = Box{0, 0, content->width() + _offsetX, content->height() + _offsetY};
    // The offsets take no part in this test: a content 300 high in a view of 320 does not scroll,
    // even with an offset of 50.
    if ((vertical() ? content->height() : content->width()) < view()) _rect.reset();
    SkelSprite::addChild(content);
}

double ScrollContainer::position() const {
    if (!_rect) return 0;
    return vertical() ? _rect->y : _rect->x;
}

void ScrollContainer::setPosition(double position) {
    if (!_rect) return logInfo("nothing to scroll: the content fits its view");
    lead() = position;
}

void ScrollContainer::scrollToBottom(double distance) {
    if (_rect) lead() += distance;
}

bool ScrollContainer::isScrolling() const {
    return std::abs(_velocity) > RESTING_SPEED;
}

// After a release without a flick, friction takes the speed from 0.05 to 0.046 in one tick, which
// crosses the limit and counts as a stop.
bool ScrollContainer::justStopped() const {
    return std::abs(_velocity) < STOPPING_SPEED && std::abs(_previousVelocity) >= STOPPING_SPEED;
}

DisplayObject* ScrollContainer::hitTest(double x, double y, bool onlyHighlighted) {
    // The view's size is in the container's own units, so the scale is divided out: at a scale of
    // 0.5, a touch 60 pixels from the left edge is 120 across.
    const double across = (x - globalX()) / scaleX();
    const double down = (y - globalY()) / scaleY();
    if (_masked && (across < 0 || across > _width || down < 0 || down > _height)) return nullptr;
    return SkelSprite::hitTest(x, y, onlyHighlighted);
}

void ScrollContainer::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!_enabled || !_rect || !touch) return;
    if (touch->isBegan()) {
        _offset = 0;
        _velocity = 0;
        _isMoving = true;
    } else if (touch->isMoved()) {
        drag(vertical() ? touch->getVerticalMovement() : touch->getHorizontalMovement());
    } else if (touch->isEnd()) {
        // Without a flick, just enough speed for the next tick to report a stop.
        _velocity = _offset != 0 ? _velocity + _offset : STOPPING_SPEED;
        _isMoving = false;
    }
}

void ScrollContainer::drag(double movement) {
    _offset = cut(movement);
    // Each end is checked only for a pull that would widen its gap, so content pulled too far can
    // still be dragged back.
    const bool hasRoom = _offset > 0 ? lead() < ELASTIC_DISTANCE : lead() + length() > view() - ELASTIC_DISTANCE;
    if (hasRoom) lead() += _offset;
    // This comes after the move: a slow step still shifts the content, but leaves no flick for the
    // release.
    if (std::abs(movement) < SMALLEST_FLICK) _offset = 0;
}

void ScrollContainer::tick() {
    if (!_rect) return;
    // How much of the view is bare before the content, and after it.
    const double gapBefore = lead();
    // For a view of 300 and a content of 500 that leads at -250, this is 50.
    const double gapAfter = view() - lead() - length();

    if (gapBefore > ELASTIC_DISTANCE || gapAfter > ELASTIC_DISTANCE) {
        _mustReturn = true;
        _offset = 0;
    }
    _previousVelocity = _velocity;
    // The spring waits until the finger is lifted, so that it does not pull against the drag. A
    // gap of 40 gives a speed of 10 towards the end, and the next tick works from the 30 that
    // remain.
    if (_mustReturn && !_isMoving) {
        if (gapBefore > 0) _velocity = -gapBefore * SPRING;
        if (gapAfter > 0) _velocity = gapAfter * SPRING;
    }
    if (gapBefore > 0 && gapBefore < SNAP_DISTANCE) {
        lead() = 0;
        _mustReturn = false;
    }
    if (gapAfter > 0 && gapAfter < SNAP_DISTANCE) {
        lead() = view() - length();
        _mustReturn = false;
    }
    // Friction lets a flick of 10 run on for about 115 pixels in all. While a finger drags, the
    // speed stays at the 0 set when it touched down.
    if (!_mustReturn && !_isMoving) _velocity *= FRICTION;

    lead() += _velocity;
    if (vertical()) {
        _canvas->setY(lead());
    } else {
        _canvas->setX(lead());
    }
}

}  // namespace skv
