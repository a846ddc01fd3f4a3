#include "social/tunnel/TunnelScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace skv {
namespace {

constexpr double FRICTION = 0.92;
// The first step of a glide, as a part of its whole way.
constexpr double GLIDE = 0.085;
// What a drag's every move adds to the fling, and the move below which the drag counts as having come to rest.
constexpr double FLING_SHARE = 0.2;
constexpr double SMALLEST_FLICK = 3;
constexpr double RESTING_SPEED = 0.1;

}  // namespace

void TunnelScroll::press() {
    _velocity = _fling = 0;
    _dragging = false;
}

double TunnelScroll::drag(double x, double movement) {
    _fling = std::abs(movement) < SMALLEST_FLICK ? 0 : _fling + FLING_SHARE * movement;
    _dragging = true;
    return std::max(_rightBorder - OFFSET, std::min(x + movement, _leftBorder + OFFSET));
}

void TunnelScroll::release() {
    _velocity += std::exchange(_fling, 0);
    _dragging = false;
}

void TunnelScroll::glide(double distance) {
    _velocity = distance * GLIDE;
}

double TunnelScroll::tick(double x) {
    const double next = x + _velocity;
    if (!_dragging && std::abs(_velocity) <= RESTING_SPEED) {
        if (x > _leftBorder) {
            glide(_leftBorder - x);
        } else if (x < _rightBorder) {
            glide(_rightBorder - x);
        }
    }
    if (_velocity == 0) return x;

    _velocity *= FRICTION;
    if (next >= _leftBorder) {
        _velocity = std::max(_velocity, _leftBorder - x);
    } else if (next <= _rightBorder) {
        _velocity = std::min(_velocity, _rightBorder - x);
    }
    const double moved = x + _velocity;
    if (moved >= _rightBorder - OFFSET && moved <= _leftBorder + OFFSET) return moved;
    _velocity = 0;
    // By where the view was heading: a fast fling can cross a border and its margin in one tick.
    return moved > _leftBorder ? _leftBorder + OFFSET : _rightBorder - OFFSET;
}

}  // namespace skv
