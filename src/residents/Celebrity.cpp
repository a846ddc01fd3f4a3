/*
 * Gives an expert its errand and its behaviour while it has no floor. Setting a trainee plans the
 * ride, and trainKeepling later uses that same trainee. The touch listeners added while waiting
 * are taken off again when the floor is built.
 */
#include "residents/Celebrity.h"

#include "enums/SkelSounds.h"
#include "hud/Hud.h"
#include "popups/experts/CelebrityWindow.h"
#include "ui/windows/WindowManager.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

Celebrity::Celebrity(IContext& context, const Ref<CelebrityState>& state)
    : Keepling(context, state), _celebrityState(state) {}

void Celebrity::destroy() {
    // The base is torn down while _celebrityState is still set; celebrityId() must not be called
    // afterwards.
    Keepling::destroy();
    _celebrityState = nullptr;
}

void Celebrity::setKeeplingToBeTrained(Keepling* trainee) {
    _keeplingToBeTrained = trainee;
    // Ending a training leaves the planned floors as they are.
    if (!trainee) return;
    setStartingFloor(homeFloor());
    setDesiredFloor(trainee->workFloor());
}

void Celebrity::trainKeepling() {
    if (_keeplingToBeTrained) _keeplingToBeTrained->train(skillType());
}

void Celebrity::setAsWaitingCelebrity() {
    if (homeFloor() > 0 || !hud()) return;
    showHudWithText("...");
    addEventListener(TouchEvent::TOUCH, this, &Celebrity::onTouch);
    // His bubble is the one that takes a tap.
    hud()->setTouchable(true);
    hud()->addEventListener(TouchEvent::TOUCH, this, &Celebrity::onTouch);
}

void Celebrity::onCelebrityFloorBuilt() {
    hideHud();
    removeEventListener(TouchEvent::TOUCH, this, &Celebrity::onTouch);
    // There may be no bubble to detach from, but the expert's own listener is gone by then.
    if (!hud()) return;
    hud()->removeEventListener(TouchEvent::TOUCH, this, &Celebrity::onTouch);
    hud()->setTouchable(false);
}

void Celebrity::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    // Reacts to the start of a touch, so moving or lifting the finger does not open the window
    // again.
    if (touch && touch->isBegan()) introduce();
}

void Celebrity::introduce() {
    _context.windowManager().open<CelebrityWindow>()->init(*avatar(), skillType(), firstName(), celebrityHint);
    playSound(SkelSounds::POPUP);
}

}  // namespace skv
