/*
 * Builds rotations and joins two transforms into one, so that a point needs a single apply.
 */
#include "platform/Geometry.h"

#include <cmath>

namespace platform {

Matrix Matrix::rotation(double radians) {
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::then(const Matrix& other) const {
    // The offset goes through the other transform too: translation(5, 0).then(scaling(2, 2)) has
    // tx 10.
    const Point origin = other.apply({tx, ty});
    return {.a = a * other.a + b * other.c,
            .b = a * other.b + b * other.d,
            .c = c * other.a + d * other.c,
            .d = c * other.b + d * other.d,
            .tx = origin.x,
            .ty = origin.y};
}

}  // namespace platform
