/*
 * Slides a panel in from above the screen, rewrites its remaining time on each timer tick, and
 * slides it out again when the time reaches zero or leave() is called.
 */
#include "hud/ElevatorUpgradeBanner.h"

#include "lang/Texts.h"
#include "ui/StyledTextField.h"
#include "utils/Utils.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double WIDTH = 307;
constexpr double HIDDEN_Y = -182;
constexpr double SLIDE_SECONDS = 0.8;

}  // namespace

ElevatorUpgradeBanner::ElevatorUpgradeBanner(IContext& context, int seconds)
    : SkelSprite(context), _timer(makeRef<TimerWithReload>(context, 1000)), _time(seconds) {
    addPicture("ingame_elevator_upgrage_time")->setIndex(-1);
    addLabel(text::ElevatorUpgrade, FontStyle::WINDOW_TITLE_SMALL, {10, 88, 184, 90});
    _timeText = addLabel(Utils::formatTimeMinutes(seconds), FontStyle::LVL_WHITE, {211, 114, 0, 40});
    setPosition((context.bounds().width - WIDTH) / 2, HIDDEN_Y);
    context.engine().tween(this, SLIDE_SECONDS, Transitions::EASE_IN_OUT_BOUNCE).y(0);

    _timer->addEventListener(Timer::TIMER, this, &ElevatorUpgradeBanner::onSecond);
    _timer->start();
}

void ElevatorUpgradeBanner::onSecond() {
    // Never goes below zero, so a banner started with 0 seconds leaves on its first tick.
    _time = std::max(0, _time - 1);
    _timeText->setText(Utils::formatTimeMinutes(_time));
    if (_time == 0) leave();
}

void ElevatorUpgradeBanner::leave() {
    // Stopped first, so that no further tick at zero calls leave() again during the slide.
    _timer->stop();
    // The entry slide may still be running, and it moves the same y.
    _context.engine().removeTweens(this);
    _context.engine().tween(this, SLIDE_SECONDS, Transitions::EASE_OUT).y(HIDDEN_Y).onComplete([this] {
        detach(this);
        destroy();
    });
}

}  // namespace skv
