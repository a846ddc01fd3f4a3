/*
 * Builds the easing curves from a few base functions, which templates mirror or join in halves. As
 * the curves are template arguments, each result is a plain function pointer without state.
 */
#include "vantor/tween/Transitions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vantor {

namespace {

using std::numbers::pi;

constexpr double OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

double linear(double t) {
    return t;
}

double cubic(double t) {
    return t * t * t;
}

// Dips to about -0.1 near t = 0.42 before it climbs to 1, so callers must accept values outside 0
// to 1.
double back(double t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double elastic(double t) {
    // The formula gives about -0.0005 at 0, so both ends are pinned to exact values.
    if (t == 0 || t == 1) return t;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - ELASTIC_PERIOD / 4) * 2 * pi / ELASTIC_PERIOD);
}

// A fall and three ever shorter hops, each of which turns at the given level.
double hops(double t, const std::array<double, 3>& turns) {
    constexpr double SPAN = 2.75;
    // Equals (2.75t - centre) squared. With the turns of bounce the pieces meet at 1: at t = 1 /
    // 2.75, the fall gives 1 and the first hop 0.25 + 0.75.
    const auto fall = [t](double centre) { return SPAN * SPAN * (t - centre / SPAN) * (t - centre / SPAN); };
    if (t < 1 / SPAN) return fall(0);
    if (t < 2 / SPAN) return fall(1.5) + turns[0];
    if (t < 2.5 / SPAN) return fall(2.25) + turns[1];
    return fall(2.625) + turns[2];
}

double bounce(double t) {
    return hops(t, {0.75, 0.9375, 0.984375});
}

// The curve run from its other end, which turns an ease-in into an ease-out.
template <Easing Curve>
double reversed(double t) {
    return 1 - Curve(1 - t);
}

// Each curve runs at double speed over half the way. EASE_IN_OUT at 0.75 takes the reversed cubic
// at 0.5, which is 0.875, and returns 0.9375.
template <Easing First, Easing Second>
double joined(double t) {
    return t < 0.5 ? 0.5 * First(2 * t) : 0.5 * Second(2 * t - 1) + 0.5;
}

}  // namespace

Easing getTransition(Transitions transition) {
    using enum Transitions;
    switch (transition) {
        case LINEAR: return linear;
        case EASE_IN: return cubic;
        case EASE_OUT: return reversed<cubic>;
        case EASE_IN_OUT: return joined<cubic, reversed<cubic>>;
        case EASE_OUT_IN: return joined<reversed<cubic>, cubic>;
        case EASE_IN_BACK: return back;
        case EASE_OUT_BACK: return reversed<back>;
        case EASE_IN_OUT_BACK: return joined<back, reversed<back>>;
        case EASE_OUT_IN_BACK: return joined<reversed<back>, back>;
        case EASE_IN_ELASTIC: return elastic;
        case EASE_OUT_ELASTIC: return reversed<elastic>;
        case EASE_IN_OUT_ELASTIC: return joined<elastic, reversed<elastic>>;
        case EASE_OUT_IN_ELASTIC: return joined<reversed<elastic>, elastic>;
        // Unlike the other base curves, bounce is itself an ease-out, so here the ease-in is the
        // reversed one.
        case EASE_IN_BOUNCE: return reversed<bounce>;
        case EASE_OUT_BOUNCE: return bounce;
        case EASE_IN_OUT_BOUNCE: return joined<reversed<bounce>, bounce>;
        case EASE_OUT_IN_BOUNCE: return joined<bounce, reversed<bounce>>;
        case EASE_SIN: return [](double t) { return std::sin(pi * t); };
        case EASE_BOUNCE: return [](double t) { return hops(t, {0.2, 0.5, 0.7}); };
        case EASE_EARTHQUAKE: return [](double t) { return std::sin(30 * pi * t); };
    }
    return linear;
}

}  // namespace vantor
