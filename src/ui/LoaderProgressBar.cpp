/*
 * Lets a repeating timer widen the fill by `_diff` a tick until `_progressValue` reaches 1; the
 * tick after that marks the bar complete, stops the timer and runs the callback that `finish` may
 * have left. At 0.05 a tick of 30 ms this takes about 0.6 seconds, and `finish` doubles the step
 * and cuts the tick to 2 ms.
 */
#include "ui/LoaderProgressBar.h"

#include <numbers>

#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double TICK_MILLIS = 30;
constexpr double HURRIED_TICK_MILLIS = 2;
constexpr double FILL_WIDTH = 255;
constexpr Box TROUGH{-126, -16, 253, 33};
constexpr unsigned BROWN = 0x4a2a12;
constexpr double EDGE_WIDTH = 240;

}  // namespace

LoaderProgressBar::LoaderProgressBar(IContext& context)
    : SkelSprite(context), _timer(makeRef<TimerWithReload>(context, TICK_MILLIS)) {
    add(makeRef<Quad>(cut(TROUGH.width), cut(TROUGH.height), BROWN), {TROUGH.x, TROUGH.y})->setIndex(2);
    _stripes = addPicture("progress_fill", {TROUGH.x - 1, TROUGH.y});
    _stripes->setIndex(4);
    _stripes->setWidth(0);

    for (const double side : {-1, 1}) {
        SkelSprite* cap = addPicture("progress_border_left");
        // With a cap 20 wide the centres lie at -130 and 130, so the caps meet the ends of the
        // edge at -120 and 120.
        centreIn(*cap, {.x = side * (EDGE_WIDTH + cap->width()) / 2});
        cap->setIndex(5);
        if (side > 0) cap->setRotation(std::numbers::pi);
    }
    SkelSprite* edge = addStretched("progress_border_1px", {}, EDGE_WIDTH);
    centreIn(*edge, {});
    edge->setIndex(6);

    _timer->addEventListener(Timer::TIMER, this, &LoaderProgressBar::onTimer);
    _timer->start();
}

void LoaderProgressBar::finish(std::function<void()> callback) {
    _timer->setDelay(HURRIED_TICK_MILLIS);
    _diff *= 2;
    // The timer of a complete bar has stopped, so no later tick could make this call.
    if (_completed) {
        callback();
    } else {
        _callback = std::move(callback);
    }
}

void LoaderProgressBar::onTimer() {
    if (_progressValue < 1) {
        _progressValue += _diff;
        _stripes->setWidth(FILL_WIDTH * std::min(_progressValue, 1.0));
        return;
    }
    _completed = true;
    _timer->stop();
    // The field is emptied first, so a callback that destroys the bar, and with it clears
    // `_callback`, does not wipe the function that is running.
    if (const auto callback = std::exchange(_callback, {})) callback();
}

void LoaderProgressBar::destroy() {
    _timer->destroy();
    _callback = {};
    SkelSprite::destroy();
}

}  // namespace skv
