/*
 * Steers the stage's frame rate by the time between ticks. After `startLow`, `tick` adds up the
 * elapsed time and raises the rate to the maximum once START_MILLIS is reached. Every tick also
 * goes through `adapt`, which now and then moves the rate a step within its bounds.
 */
#include "app/AndroidFrameRate.h"

#include "platform/Stage.h"
#include "vantor/Numbers.h"

namespace skv {
namespace {

constexpr double START_FPS = 4;
constexpr double START_MILLIS = 500;
constexpr double MIN_FPS = 20;
constexpr double MAX_FPS = 60;
constexpr int FRAMES_BETWEEN_STEPS = 10;

}  // namespace

void AndroidFrameRate::startLow() {
    _stage.setFrameRate(START_FPS);
    _low = true;
}

void AndroidFrameRate::tick(platform::Millis now, double elapsedMillis) {
    if (_low && (_timeSpentLow += elapsedMillis) >= START_MILLIS) {
        _stage.setFrameRate(MAX_FPS);
        _low = false;
    }
    adapt(now);
}

void AndroidFrameRate::adapt(platform::Millis now) {
    const platform::Millis elapsed = now - std::exchange(_lastFrameTime, now);
    const double estimate = elapsed > 0 ? 1000.0 / static_cast<double>(elapsed) : 0;
    // The test comes before the decrement: after a reset to 10, ten frames pass and the eleventh
    // takes a step.
    if (_framesToNextStep-- == 0) {
        // Only the last two frames are compared. From a rate of 30, a quicker frame leads to 33,
        // and an equal or slower one to 29.
        const bool faster = elapsed == 0 || estimate > _lastFps;
        _stage.setFrameRate(vantor::cut(std::clamp(_stage.frameRate() + (faster ? 3 : -1), MIN_FPS, MAX_FPS)));
        _framesToNextStep = FRAMES_BETWEEN_STEPS;
    }
    _lastFps = vantor::cut(estimate);
}

}  // namespace skv
