#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }

    // The right and bottom edges lie outside.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    // Every edge lies inside, and a negative size reaches left or up, as that of a mirrored picture does.
    bool spans(double px, double py) const { return between(px, x, right()) && between(py, y, bottom()); }

    bool operator==(const Rectangle&) const = default;

private:
    static bool between(double value, double one, double other) {
        return (value >= one && value <= other) || (value >= other && value <= one);
    }
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    // Clockwise on the screen.
    static Matrix rotation(double radians);

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // This transform followed by the other.
    Matrix then(const Matrix& other) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
