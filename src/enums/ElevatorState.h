#pragma once

#include "enums/EnumTexts.h"

namespace skv {

enum class ElevatorState {
    READY,
    GO_HOME,          // returning to the first floor
    AUTO_PILOT,       // moving to its target by itself
    MANUAL_STEERING,  // moved by the player
    GET_IN,           // a passenger is walking in
    KEEPLING_IN,      // the passenger is inside, and the queued state follows
    GET_OUT,
};

template <>
struct EnumTexts<ElevatorState> {
    static constexpr std::array TEXTS = {"READY",  "GO_HOME",     "AUTO_PILOT", "MANUAL_STEERING",
                                         "GET_IN", "KEEPLING_IN", "GET_OUT"};
};

}  // namespace skv
