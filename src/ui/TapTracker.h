#pragma once

#include "enums/Prelude.h"
#include "vantor/Geometry.h"

namespace vantor {
class Touch;
}

namespace skv {

// Tells a tap on a part of the scene from a drag: a tap has moved less than IContext::MOVE_OFFSET along each axis,
// counting every move to and fro.
class TapTracker {
public:
    // Give it every touch of the target. True for the release that ends a tap.
    bool follow(const Touch* touch, double limitScale = 1);

private:
    Point _last;
    Point _travel;
    bool _pressed = false;
};

}  // namespace skv
