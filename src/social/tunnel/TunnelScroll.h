#pragma once

namespace skv {

// The motion of the view along the row of shafts: drags, flings, glides and the spring at either border.
// Positions are values of the tunnel's x, so the left border is the greater one.
class TunnelScroll {
public:
    // How far the view may be pulled past a border.
    static constexpr double OFFSET = 200;

    TunnelScroll(double leftBorder = 0, double rightBorder = 0) : _leftBorder(leftBorder), _rightBorder(rightBorder) {}

    double leftBorder() const { return _leftBorder; }

    void press();
    // These two give the new position.
    double drag(double x, double movement);
    double tick(double x);
    void release();
    // Starts a glide that dies away after about this distance.
    void glide(double distance);

private:
    double _leftBorder;
    double _rightBorder;
    // In pixels per tick.
    double _velocity = 0;
    double _fling = 0;
    bool _dragging = false;
};

}  // namespace skv
