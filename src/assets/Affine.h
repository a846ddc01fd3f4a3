#pragma once

namespace skv {

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    double mapX(double x, double y) const { return a * x + c * y + tx; }
    double mapY(double x, double y) const { return b * x + d * y + ty; }

    Affine followedBy(const Affine& next) const {
        return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c,
                c * next.b + d * next.d, next.mapX(tx, ty),       next.mapY(tx, ty)};
    }

    // Not finite when this flattens the plane.
    Affine inverse() const {
        const double area = a * d - b * c;
        return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
    }
};

}  // namespace skv
