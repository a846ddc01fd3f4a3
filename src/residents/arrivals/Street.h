#pragma once

#include "context/IContext.h"

// Where people stand on the street.
namespace skv::Street {

inline constexpr double LINE_Y = IContext::GROUND_LEVEL + 125;
// Beside a vehicle that has stopped.
inline constexpr double KERB_X = 500;
inline constexpr double BEYOND_THE_EDGE_X = 700;

// With more in the queue than this, somebody gives up.
inline constexpr int PLACES = 4;

// The front of the queue is place 0.
constexpr double placeX(int place) {
    return 250 + 60 * place;
}

}  // namespace skv::Street
