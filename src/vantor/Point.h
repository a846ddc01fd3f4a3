/*
 * A pair of coordinates, starting at 0, 0 and compared exactly.
 */
#pragma once

namespace vantor {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

}  // namespace vantor
