/*
 * Holds the fixed table of vehicles that CarAnimation builds and drives from. Single-picture
 * vehicles are written out as rows, while truck computes the long ones from a repeated middle
 * piece. Rows that leave out the last two figures take the defaults of CarModel for where to stop
 * and where to end.
 */
#include "cars/CarModel.h"

#include <array>

namespace skv {
namespace {

constexpr bool SPINNING = true;
constexpr bool STILL = false;

// The repeated middle of a truck: piece i stands at firstX + step * i.
struct Trailer {
    std::string_view middle;
    double firstX;
    double step;
    int pieces;
};

CarModel truck(std::string_view front, const Trailer& trailer, std::string_view back, double bodyUpY,
               const std::array<double, 3>& axles, double endX) {
    constexpr double BACK_AFTER_LAST_PIECE = 30;
    constexpr double WHEEL_Y = 115;

    std::vector<CarModel::Piece> body{{front, {}}};
    for (int i = 0; i < trailer.pieces; ++i) body.push_back({trailer.middle, {trailer.firstX + trailer.step * i, 0}});
    // Read while the last middle piece is still at the end of body. For the first truck that piece
    // is at 405 + 30 * 29 = 1275, which puts the back at 1305.
    const double backX = body.back().at.x + BACK_AFTER_LAST_PIECE;
    body.push_back({back, {backX, 0}});
    // The first axle counts from the front and the other two from the back piece: 22, 30 and 90
    // put the first truck's wheels at 22, 1335 and 1395. Such a length needs its own endX, for at
    // -500 the back would still stand at 805.
    return {.body = body,
            .bodyUpY = bodyUpY,
            .wheel = "track_01_wheel",
            .wheelsSpin = SPINNING,
            .wheels = {{axles[0], WHEEL_Y}, {backX + axles[1], WHEEL_Y}, {backX + axles[2], WHEEL_Y}},
            .endX = endX};
}

}  // namespace

const CarModel& carModel(SkelCars kind) {
    // In the order of SkelCars.
    static const std::array<CarModel, ALL_CARS.size()> MODELS = {{
        {{{"cars/bus_body", {0, 0}}}, 0, "cars/bus_wheel", STILL, {{33, 139}, {320, 139}}, 100, -700},
        {{{"cars/car_01_body", {10, 33}}}, 33, "cars/car_02_wheel", STILL, {{37, 139}, {230, 139}}},
        {{{"cars/car_02_body", {10, 23}}}, 23, "cars/car_02_wheel", STILL, {{37, 139}, {230, 139}}},
        {{{"cars/car_03_body", {10, -10}}}, -13, "car_03_wheel", SPINNING, {{37, 149}, {183, 149}}},
        {{{"cars/car_04_body", {10, -10}}}, -13, "car_03_wheel", SPINNING, {{37, 149}, {183, 149}}},
        {{{"cars/taxi_body", {10, 45}}}, 45, "taxi_wheel", SPINNING, {{37, 139}, {227, 139}}},
        truck("cars/track_01_front", {"cars/track_01_middle", 405, 30, 30}, "cars/track_01_back", -93, {22, 30, 90},
              -2200),
        truck("cars/track_02_front", {"cars/track_02_middle", 375, 138, 7}, "cars/track_02_back", -105, {20, 20, 85},
              -2000),
    }};
    // The table is built on the first call and lasts until the program ends, so callers may keep
    // the reference. A kind beyond it throws.
    return MODELS.at(static_cast<std::size_t>(kind));
}

}  // namespace skv
