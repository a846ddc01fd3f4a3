#pragma once

#include <string_view>
#include <vector>

#include "enums/Prelude.h"
#include "enums/SkelCars.h"
#include "vantor/Geometry.h"

namespace skv {

// What one kind of vehicle is made of, and where it drives.
struct CarModel {
    struct Piece {
        std::string_view picture;
        Point at;
    };

    std::vector<Piece> body;
    // The body's y at the top of its bounce.
    double bodyUpY = 0;
    std::string_view wheel;
    // Whether the wheel is a frame animation rather than a picture.
    bool wheelsSpin = false;
    std::vector<Point> wheels;
    double stopX = 300;
    double endX = -500;
};

const CarModel& carModel(SkelCars kind);

}  // namespace skv
