/*
 * Counts a floor's seconds down on a one-second timer and shows them beside an optional picture. A
 * start makes the clock visible, and reaching 0 stops the timer, clears the picture and hides it.
 */
#include "shelter/floors/Clock.h"

#include "assets/IImageManager.h"
#include "events/SkelEvents.h"
#include "ui/StyledTextField.h"
#include "ui/TimerWithReload.h"
#include "utils/Utils.h"

namespace skv {

Clock::Clock(IContext& context, std::string_view textStyle)
    : SkelSprite(context), _timer(makeRef<TimerWithReload>(context, 1000)) {
    addPicture("clock", {30, 0});
    _text = addLabel("00", textStyle, {60, -5});
    _good = addGroup();
    _good->setScale(0.2);
    _timer->addEventListener(Timer::TIMER, this, &Clock::onTick);
    _visible = false;
}

void Clock::setTime(int seconds) {
    _time = seconds;
    // A destroyed clock takes this way too, so its timer is not started again.
    if (seconds == 0 || destroyed()) return stop();
    _timer->start();
    showTime();
    setVisible(true);
}

void Clock::showTime() {
    _text->setText(Utils::formatTimeSimple(_time, _context));
}

void Clock::addSymbol(std::string_view asset) {
    // The new picture is asked for first, so that one which stays is not unloaded in between.
    const Ref<SkelSprite> picture = _context.imageManager().getCompressedSprite(asset, _context.texturesPath() + "/");
    _good->destroyChildren();
    _good->addChild(picture);
    _good->setColor(_r, _g, _b);
}

void Clock::destroy() {
    _timer->destroy();
    SkelSprite::destroy();
}

void Clock::onTick() {
    // The missed time is unknown here, so _time stays as it is until the owner calls setTime.
    if (_timer->invalid()) return dispatch(SkelEvents::INVALIDATED);
    // Most seconds change nothing that the clock shows.
    --_time;
    if (Utils::simpleTime(_time) != Utils::simpleTime(_time + 1)) showTime();
    if (_time <= 0) stop();
}

// The picture goes as well, so a new run needs its own addSymbol.
void Clock::stop() {
    _timer->stop();
    _good->destroyChildren();
    setVisible(false);
}

}  // namespace skv
