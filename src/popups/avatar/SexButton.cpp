/*
 * Draws a button whose art is flipped while it is chosen, and turns a touch into TOUCH_FAP if the
 * finger has not strayed. setChosen alone changes the look, so the owner must call it on both
 * buttons of the pair.
 */
#include "popups/avatar/SexButton.h"

#include "enums/SkelSounds.h"
#include "events/SkelEvents.h"
#include "ui/windows/Window.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr double FILL = 54;
constexpr Box FACE{0, 0, 88, 84};

}  // namespace

SexButton::SexButton(IContext& context, SexType sex) : SkelSprite(context), _sex(sex) {
    const std::string_view word = sex == SexType::MALE ? "male" : "female";
    _art = addThreePieces(concat("btn_avatar_", word), {}, FILL);
    addCentred(concat("btns/icon_avatar_", word), FACE);
    // The art cannot be hit while it is upside down.
    addTouchArea(FACE);
    addEventListener(TouchEvent::TOUCH, this, &SexButton::onTouch);
}

void SexButton::setChosen(bool chosen) {
    _art->setScaleY(chosen ? -1 : 1);
    // Flipping turns the art upwards from its own y, so it is moved down by the face's height of
    // 84 to cover the same place.
    _art->setY(chosen ? FACE.height : 0);
}

void SexButton::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->isBegan()) {
        playSound(SkelSounds::BUTTON_BEGAN);
        _armed = true;
    } else if (touch->isMoved()) {
        // Each single step is measured, not the total path. One step that is too long rules out a
        // tap until the next touch begins.
        const double step = std::max(std::abs(touch->getHorizontalMovement()), std::abs(touch->getVerticalMovement()));
        if (step > IContext::MOVE_OFFSET) _armed = false;
    } else if (touch->isEnd()) {
        playSound(SkelSounds::BUTTON_ENDED);
        if (std::exchange(_armed, false) && windowStillAnswers(*this)) dispatch(SkelEvents::TOUCH_FAP);
    }
}

}  // namespace skv
