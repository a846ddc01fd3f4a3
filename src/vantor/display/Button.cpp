/*
 * Swaps a sprite between two looks as touches arrive. onTouch calls press and release in turn,
 * with _isDown as the guard, so a press is applied once and undone once. press records what it
 * changed in _defaultScale, _pivotShift and the flip flags, and release works from those records,
 * so a new down scale set in between does no harm.
 */
#include "vantor/display/Button.h"

namespace vantor {

Button::Button(Frame* upState, Frame* downState) : _upState(upState), _downState(downState) {
    _frame = upState;
    Button::enablePress();
}

void Button::disablePress() {
    // Released first, since once the listener is gone no touch end could lift the button.
    if (_isDown) release();
    removeEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
}

void Button::enablePress() {
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
}

void Button::setUpState(Frame* frame) {
    _upState = frame;
    _frame = frame;
}

void Button::destroy() {
    Sprite::destroy();
    _upState = nullptr;
    _downState = nullptr;
}

void Button::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!_downState || !_enabled || !touch) return;
    if (touch->isBegan() && !_isDown) press();
    if (touch->isEnd() && _isDown) release();
}

void Button::press() {
    _isDown = true;
    _frame = _downState;
    _defaultScale = {baseScaleX(), baseScaleY()};
    setScale(_scaleWhenDown);
    // Half the change in size keeps the centre in place: from scale 1 to -1 on a frame 100 wide,
    // the shift is (1 - -1) / 2 * 100 = 100.
    _pivotShift = {(_defaultScale.x - _scaleWhenDown) / 2 * _frame->width(),
                   (_defaultScale.y - _scaleWhenDown) / 2 * _frame->height()};
    setPivotX(pivotX() + _pivotShift.x);
    setPivotY(pivotY() + _pivotShift.y);
    // Only a change of sign mirrors the face; a button already at -1 and pressed to -1 leaves its
    // children alone.
    _flipsX = _scaleWhenDown * _defaultScale.x < 0;
    _flipsY = _scaleWhenDown * _defaultScale.y < 0;
    flipChildren();
}

void Button::release() {
    _isDown = false;
    setPivotX(pivotX() - _pivotShift.x);
    setPivotY(pivotY() - _pivotShift.y);
    _frame = _upState;
    flipChildren();
    setScaleX(_defaultScale.x);
    setScaleY(_defaultScale.y);
}

// Mirroring a child under its mirrored parent leaves it where and as it was.
void Button::flipChildren() {
    for (DisplayObject* child : _children) {
        if (_flipsX) {
            child->setScaleX(-child->baseScaleX());
            child->setX(-child->x());
        }
        if (_flipsY) {
            child->setScaleY(-child->baseScaleY());
            child->setY(-child->y());
        }
    }
}

}  // namespace vantor
