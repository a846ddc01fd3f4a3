/*
 * Wraps a StageText and keeps the context's softKeyboardOnScreen flag in line with the keyboard.
 * The flag rises as the keyboard appears and falls a moment after it goes, by a timer that a new
 * appearance cancels.
 */
#include "ui/InputTextField.h"

#include "platform/Loop.h"
#include "platform/Stage.h"

namespace skv {
namespace {

// The back key that sends the keyboard away must not close the window too.
constexpr int KEYBOARD_LINGER_MILLIS = 250;

}  // namespace

InputTextField::InputTextField(IContext& context, Box area, int fontSize, std::string_view fontFile)
    : _context(context), _stageText(makeRef<StageText>(context.platform(), fontSize, fontFile)) {
    _stageText->viewPort = area;
    _stageText->addEventListener(StageText::SOFT_KEYBOARD_ACTIVATE, this, &InputTextField::onKeyboardShown);
    _stageText->addEventListener(StageText::SOFT_KEYBOARD_DEACTIVATE, this, &InputTextField::onKeyboardGone);
    context.addEventListener(IContext::RELOAD, this, &InputTextField::destroy);

    // A phone shrinks the stage for its keyboard, and the input keeps its distance from the bottom right.
    platform::Stage& stage = context.stage();
    // With a stage 800 high, an area at y 600 is 200 from the bottom. When the keyboard shrinks
    // the stage to 500, y becomes 300.
    const Point fromCorner{stage.stageWidth() - area.x, stage.stageHeight() - area.y};
    _stageResize = stage.resized.connect([this, &stage, fromCorner] {
        _stageText->viewPort.x = stage.stageWidth() - fromCorner.x;
        _stageText->viewPort.y = stage.stageHeight() - fromCorner.y;
    });
}

void InputTextField::setFocus(bool focus) {
    if (_stageText->destroyed()) return;
    _stageText->setVisible(focus);
    _stageText->editable = focus;
    if (!focus) return;
    logInfo("assign focus");
    _stageText->assignFocus();
}

void InputTextField::restrictOnlyLatinLetters() {
    _stageText->accepts = [](char16_t code) {
        return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
    };
}

void InputTextField::onKeyboardShown() {
    // A timer left from the last time would otherwise lower the flag under the new keyboard.
    cancelKeyboardTimer();
    _context.softKeyboardOnScreen = true;
}

void InputTextField::onKeyboardGone() {
    logInfo("loseFocus", _context.loop().now());
    // Captures the context and not this field, so that the timer can still lower the flag after
    // destroy.
    _timeoutId = _context.loop().schedule(KEYBOARD_LINGER_MILLIS,
                                          [&context = _context] { context.softKeyboardOnScreen = false; });
}

void InputTextField::cancelKeyboardTimer() {
    // Zeroing the id keeps a later call from cancelling by a stale one.
    _context.loop().cancel(std::exchange(_timeoutId, 0));
}

void InputTextField::destroy() {
    // A field destroyed while in use may get no DEACTIVATE event, so the flag is lowered here.
    if (_stageText->focused()) _context.softKeyboardOnScreen = false;
    _stageText->destroy();
    _stageResize.reset();
    _context.removeListenersOf(this);
}

}  // namespace skv
