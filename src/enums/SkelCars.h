/*
 * Gives each vehicle a text and lists them all, as an enum can't be looped over by itself.
 */
#pragma once

#include "enums/EnumTexts.h"

namespace skv {

// The vehicles that bring newcomers.
enum class SkelCars { BUS, CAR_01, CAR_02, CAR_03, CAR_04, TAXI, TRUCK_01, TRUCK_02 };

template <>
struct EnumTexts<SkelCars> {
    // Found by position: TAXI has the value 5, so TEXTS[5] must stay "TAXI".
    static constexpr std::array TEXTS = {"BUS", "CAR_01", "CAR_02", "CAR_03", "CAR_04", "TAXI", "TRUCK_01", "TRUCK_02"};
};

// A new vehicle must be added here as well as to the texts.
inline constexpr std::array ALL_CARS = {SkelCars::BUS,    SkelCars::CAR_01, SkelCars::CAR_02,   SkelCars::CAR_03,
                                        SkelCars::CAR_04, SkelCars::TAXI,   SkelCars::TRUCK_01, SkelCars::TRUCK_02};

}  // namespace skv
