#pragma once

#include <string>

#include "vantor/Geometry.h"
#include "vantor/Ref.h"

namespace vantor {

class DisplayObject;

enum class TouchPhase {
    HOVER,  // a mouse moved with no button down
    BEGAN,
    MOVED,
    STATIONARY,  // held, while another pointer did something
    ENDED,
};

// One pointer, from its first record to its release. Positions are stage pixels. Copy one to keep it.
class Touch {
public:
    Touch(int id, double x, double y, TouchPhase phase, DisplayObject* target = nullptr);

    int id() const { return _id; }
    double globalX() const { return _location.x; }
    double globalY() const { return _location.y; }
    double previousGlobalX() const { return _previous.x; }
    double previousGlobalY() const { return _previous.y; }
    Point getLocation() const { return _location; }
    double getHorizontalMovement() const { return _location.x - _previous.x; }
    double getVerticalMovement() const { return _location.y - _previous.y; }
    // The length of the latest move.
    double touchDistance() const;

    TouchPhase phase() const { return _phase; }
    bool isBegan() const { return _phase == TouchPhase::BEGAN; }
    bool isMoved() const { return _phase == TouchPhase::MOVED; }
    bool isEnd() const { return _phase == TouchPhase::ENDED; }

    // 2 for the second press of a double tap, and so on.
    int tapCount() const { return _tapCount; }
    DisplayObject* target() const { return _target; }
    // Milliseconds on the touch processor's clock.
    double timestamp() const { return _timestamp; }
    std::string toString() const;

    void setPosition(double x, double y);
    void setPhase(TouchPhase phase) { _phase = phase; }
    void setTapCount(int count) { _tapCount = count; }
    void setTarget(DisplayObject* target);
    void setTimestamp(double timestamp) { _timestamp = timestamp; }

private:
    int _id;
    Point _location;
    Point _previous;
    int _tapCount = 0;
    TouchPhase _phase;
    Ref<DisplayObject> _target;
    double _timestamp = 0;
};

}  // namespace vantor
