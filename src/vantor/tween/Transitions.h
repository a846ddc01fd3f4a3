#pragma once

namespace vantor {

// The easing curves. Most run from 0 to 1; the last three do not end there.
enum class Transitions {
    LINEAR,
    EASE_IN,
    EASE_OUT,
    EASE_IN_OUT,
    EASE_OUT_IN,
    EASE_IN_BACK,
    EASE_OUT_BACK,
    EASE_IN_OUT_BACK,
    EASE_OUT_IN_BACK,
    EASE_IN_ELASTIC,
    EASE_OUT_ELASTIC,
    EASE_IN_OUT_ELASTIC,
    EASE_OUT_IN_ELASTIC,
    EASE_IN_BOUNCE,
    EASE_OUT_BOUNCE,
    EASE_IN_OUT_BOUNCE,
    EASE_OUT_IN_BOUNCE,
    EASE_SIN,         // there and back
    EASE_BOUNCE,      // jumps about, and rests at about 0.72 of the way
    EASE_EARTHQUAKE,  // fifteen swings to either side of the start
};

// From the share of the time that has passed to the share of the way.
using Easing = double (*)(double);

Easing getTransition(Transitions transition);

}  // namespace vantor
