/*
 * Draws a row with a label and an On or Off button, and turns a tap anywhere on it into a flip of
 * the value. _press holds the start of the touch until it ends or strays too far. Only onTouch
 * sends an event, so setValue can be called from outside without waking the listeners.
 */
#include "popups/menu/SettingSlot.h"

#include "enums/SkelSounds.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

SettingSlot::SettingSlot(IContext& context, bool value, int labelId) : SkelSprite(context), _labelId(labelId) {
    add(context.windowFactory().getSmallSlot_1(), {});
    _label = onPaper(addLabel(labelId, FontStyle::WINDOW_TITLE_SMALL, {40, 0, 340, 132}, HAlign::LEFT));
    _valueButton = addGroup({390, 32});
    _valueButton->setTouchable(false);
    setValue(value);
    addEventListener(TouchEvent::TOUCH, this, &SettingSlot::onTouch);
}

void SettingSlot::setValue(bool value) {
    _value = value;
    _valueButton->destroyChildren();
    _valueButton->addThreePieces(value ? "settings_button_green" : "settings_button_red", {}, 103);
    _valueButton->addLabel(value ? text::On : text::Off, FontStyle::BUTTON, {0, 0, 129, 68});
}

void SettingSlot::refreshLockits() {
    _label->setText(translate(_labelId));
    // Setting the same value again rebuilds the button, which gives its On or Off text in the new
    // language.
    setValue(_value);
}

void SettingSlot::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->isBegan()) {
        playSound(SkelSounds::BUTTON_BEGAN);
        _press = touch->getLocation();
    }
    // The rest of a touch that has strayed finds no press here and is ignored.
    if (!_press) return;

    const Point drift = touch->getLocation() - *_press;
    const double limit = IContext::MOVE_OFFSET * _context.moveOffsetScale();
    // The larger axis counts, so a drift of (3, 8) is judged as 8.
    const bool strayed = touch->isMoved() && std::max(std::abs(drift.x), std::abs(drift.y)) > limit;
    if (!strayed && !touch->isEnd()) return;
    playSound(SkelSounds::BUTTON_ENDED);
    _press.reset();
    if (strayed) return;
    setValue(!_value);
    dispatch(_value ? SkelEvents::ON : SkelEvents::OFF);
}

}  // namespace skv
