#include "shelter/level/Camera.h"

#include "elevators/Elevator.h"
#include "events/CutsceneEvent.h"
#include "events/FloorEvent.h"
#include "events/SetLevelYEvent.h"
#include "hud/ToDoManager.h"
#include "shelter/Background.h"
#include "shelter/floors/Floor.h"
#include "ui/windows/WindowManager.h"
#include "vantor/Vantor.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

// Above this y, and within this distance of the lowest, the view resists and springs back.
constexpr double TOP_ZONE_Y = -IContext::ELASTIC_POINT;
constexpr double BOTTOM_ZONE = 100;
// In pixels a tick.
constexpr double SPRING_SPEED = 30;
constexpr double SPRING_EXIT_SPEED = 5;
constexpr double SLOWEST_FLING = 0.01;
constexpr double FRICTION = 0.92;
// A finger that moves less than this in one step has stopped, and flings nothing.
constexpr double RESTING_STEP = 3;
constexpr double ELEVATOR_SCREEN_Y = 365;

}  // namespace

bool Camera::frozen() const {
    return !_enableMoving || _cutsceneOn || _context.windowManager().windowIsUp();
}

double Camera::lowestY() const {
    return _context.bounds().height - _shelter.dirt->height();
}

void Camera::tick() {
    if (frozen()) return;
    if (_shelter.elevator->centerOnElevator()) {
        followElevator();
    } else if (!_moveToFloor) {
        freeMove();
    }
}

void Camera::setEnableMoving(bool enabled) {
    _enableMoving = enabled;
    _isMoving = false;
    _velocity = 0;
}

void Camera::onTouch(TouchEvent& event) {
    // A touch on the street comes both from the skyline and up the display tree.
    if (std::exchange(_lastTouch, &event) == &event) return;
    const Touch* touch = event.getTouch(&_level);
    if (!touch) return;

    // A drag that something interrupted must still end, or the springs would stay off.
    if (touch->isEnd()) _isMoving = false;
    if (frozen() || _context.tutorial || _shelter.elevator->centerOnElevator()) return;

    if (touch->isMoved()) {
        drag(touch->getVerticalMovement());
    } else if (touch->isBegan()) {
        _velocity = _distanceY = 0;
        _isMoving = false;
    } else if (touch->isEnd()) {
        _velocity += std::exchange(_distanceY, 0);
    }
}

void Camera::drag(double movement) {
    const double wanted = _level.y() + movement;
    _distanceY += movement * _scrollSpeed;
    if (wanted < _minY && wanted > _context.bounds().height - _level.height()) {
        const bool atTop = wanted > TOP_ZONE_Y;
        const double overshoot = atTop ? wanted - TOP_ZONE_Y : lowestY() + BOTTOM_ZONE - wanted;
        const double zone = atTop ? _minY - TOP_ZONE_Y : BOTTOM_ZONE;
        if (overshoot > 0) _distanceY = 0;
        _level.setY(overshoot > 0 ? _level.y() + movement * (zone - overshoot) / zone : wanted);
    }
    if (std::abs(movement) < RESTING_STEP) _distanceY = 0;
    if (!std::exchange(_isMoving, true)) _shelter.todoManager->backToNormal();
}

void Camera::freeMove() {
    const double lowest = _context.tutorial ? std::numeric_limits<double>::lowest() : lowestY();
    const double next = _level.y() + _velocity;
    if (!_isMoving && !_context.tutorial) spring(next, lowest);
    if (_velocity == 0) return;

    _velocity *= FRICTION;
    if (next >= lowest && next <= _minY) {
        _dx += _velocity;
        const double whole = std::floor(_dx);
        _level.setY(_level.y() + whole);
        _dx -= whole;
    } else {
        _velocity = 0;
        _level.setY(std::min(std::max(next, lowest), _minY));
    }
    if (std::abs(_velocity) < SLOWEST_FLING) _velocity = 0;
}

void Camera::spring(double next, double lowest) {
    const double y = _level.y();
    const double bottomZoneY = lowest + BOTTOM_ZONE;
    if (y > TOP_ZONE_Y && next < TOP_ZONE_Y) {
        _velocity = -SPRING_EXIT_SPEED;
    } else if (next > TOP_ZONE_Y) {
        _velocity = -SPRING_SPEED;
    } else if (y < bottomZoneY && next > bottomZoneY) {
        _velocity = SPRING_EXIT_SPEED;
    } else if (next < bottomZoneY) {
        _velocity = SPRING_SPEED;
    }
}

void Camera::followElevator() {
    _velocity = 0;
    const double gap = ELEVATOR_SCREEN_Y - _shelter.elevator->y() - _level.y();
    if (gap != 0) _level.setY(_level.y() + gap / 2);
}

void Camera::gotoFloor(Floor& floor, bool raised, bool opens) {
    constexpr double RAISE = IContext::TILE_SIZE / 2 + 3;
    _moveToFloor = true;
    // A fling would carry the view on past the floor once the glide is over.
    _velocity = _dx = 0;
    _glide = _context.engine()
                 .tween(&_level, 1, Transitions::EASE_OUT)
                 .y(_context.bounds().height / 2 - floor.y() - (raised ? RAISE : 0))
                 .onComplete(this, &Camera::onFloorReached, Ref<Floor>(&floor), opens)
                 .get();
}

void Camera::onFloorReached(Floor* floor, bool opens) {
    _moveToFloor = false;
    if (opens && !floor->isOpened()) floor->openGates();
    floor->dispatch(SkelEvents::LEVEL_ON_POSITION);
}

void Camera::onCenterFloor(FloorEvent& event) {
    gotoFloor(*event.floor(), true);
}

void Camera::onTopLimit(SetLevelYEvent& event) {
    _minY = event.newY();
}

// A window that opens while the view glides to a floor would be left with its floor moving away under it, and would
// send the view back to where the glide happened to be. The glide ends first, and the view comes back to its end.
void Camera::onNewLevelY(SetLevelYEvent& event) {
    if (const Ref<Tween> glide = _glide.get()) glide->advanceTime(glide->totalTime());
    _oldLevelY = _level.y();
    _level.setY(event.newY());
    event.currentTarget->addEventListenerOnce(SkelEvents::RESTORE_LEVEL_Y, this, &Camera::onRestoreLevelY);
}

void Camera::onRestoreLevelY() {
    _level.setY(_oldLevelY);
}

void Camera::onToDoJump(SetLevelYEvent& event) {
    _context.engine()
        .tween(&_level, 0.3, Transitions::EASE_OUT_BACK)
        .y(event.newY())
        .onComplete(this, &Camera::onToDoReached);
}

void Camera::onToDoReached() {
    _velocity = 0;
    _shelter.todoManager->swallow();
}

void Camera::onCutsceneOn(CutsceneEvent& event) {
    _cutsceneOn = true;
    _level.setY(event.levelY());
    _level.dispatchEvent(event);
}

void Camera::onCutsceneOff(Event& event) {
    endCutscene();
    _level.dispatchEvent(event);
}

}  // namespace skv
