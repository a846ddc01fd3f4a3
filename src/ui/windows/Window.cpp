/*
 * Places a window's parts relative to its background and ties its one text input to the window's
 * life. addBackground records the panel and button layout from which the title, the close button
 * and the answer buttons are placed, so it has to run before them. In the same way setOffset comes
 * before addInput, which turns window coordinates into stage pixels. Closing only sends an event
 * here; the removal is the work of whoever listens for WINDOW_DISPOSED.
 */
#include "ui/windows/Window.h"

#include "enums/SkelSounds.h"
#include "ui/InputTextField.h"
#include "ui/ResolutionUtility.h"
#include "ui/windows/Blende.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr double LEFT_BUTTON_X = 97;
constexpr double ONLY_BUTTON_X = 211;
constexpr double RIGHT_BUTTON_X = 327;
constexpr double BUTTON_BELOW_HOLDER_TOP = 4;
constexpr Box TITLE{90, 22, Window::WIDTH - 180, 56};

}  // namespace

void Window::reset() {
    Blende::createBlende(_context, _blendeType);
}

void Window::onAnimationCompleted() {
    if (!destroyed()) _backButton = !_context.tutorial;
}

void Window::setY(double y) {
    SkelSprite::setY(std::floor(y));
}

void Window::setVisible(bool visible) {
    // Only a real change counts: a second hide would otherwise read the input as already hidden,
    // and the next show would not bring it back.
    if (_input && visible != this->visible()) {
        if (!visible) _inputWasShown = _input->visible();
        _input->setVisible(visible && _inputWasShown);
    }
    SkelSprite::setVisible(visible);
}

// A second tap on a leaving window would give its answer, and pay its price, twice.
void Window::onLeaving() {
    setTouchable(false);
    // Cleared so that showing the window again during its slide out cannot bring the input back.
    _inputWasShown = false;
    if (_input) _input->setVisible(false);
}

void Window::destroy() {
    if (_input) _input->destroy();
    SkelSprite::destroy();
}

void Window::closeWindow() {
    dispatch(SkelEvents::WINDOW_DISPOSED);
}

void Window::answer(EventType type) {
    // The answer goes out first, because in a tutorial the close destroys the window at once.
    dispatch(type);
    closeWindow();
}

void Window::setOffset(double x, double y) {
    setPosition({x, y * ResolutionUtility::fullHdScale(_context)});
    // The y is read back after placing, so it already holds the scaled value.
    _restingPlace = {x, this->y()};
}

void Window::centreOnScreen() {
    setOffset((IContext::DESIGN_WIDTH - WIDTH) / 2 - _panel.x,
              (_context.bounds().height - _panel.height) / 2 - _panel.y);
}

SkelSprite* Window::addBackground(Skin skin, double height, WindowType buttons, Point at) {
    _panel = {at.x, at.y, WIDTH, WindowFactory::backgroundHeight(height)};
    _buttons = buttons;
    SkelSprite* background = add(_context.windowFactory().getBackground(skin, height, buttons), at);
    background->setTouchable(false);
    return background;
}

StyledTextField* Window::addTitle(const Caption& caption, std::string_view style) {
    return addLabel(caption, style, {_panel.x + TITLE.x, _panel.y + TITLE.y, TITLE.width, TITLE.height});
}

SkelButton* Window::addCloseButton() {
    return add(_context.windowFactory().getXBtn(), {_panel.x + CLOSE_BUTTON.x, _panel.y + CLOSE_BUTTON.y})
        ->onTap(this, &Window::closeWindow);
}

// On a panel at y 0 that is 203 high the buttons stand at 203 - 5 + 4 = 202. With SMALL_BUTTON
// this is the same place as okPlace, so such a window has room for one button.
Point Window::cancelPlace() const {
    return {_panel.x + (_buttons == WindowType::SMALL_BUTTON ? ONLY_BUTTON_X : LEFT_BUTTON_X),
            _panel.y + _panel.height - WindowFactory::HOLDER_OVERLAP + BUTTON_BELOW_HOLDER_TOP};
}

Point Window::okPlace() const {
    return {_panel.x + (_buttons == WindowType::BIG_BUTTON ? RIGHT_BUTTON_X : ONLY_BUTTON_X), cancelPlace().y};
}

SkelButton* Window::addOkButton(const Caption& caption) {
    return addButton(SkelButton::GREEN, caption, okPlace());
}

SkelButton* Window::addCancelButton(const Caption& caption) {
    return addButton(SkelButton::RED, caption, cancelPlace());
}

SkelIconizedButton* Window::addOkPriceButton(const std::string& words) {
    return addPriceButton(words, okPlace());
}

InputTextField* Window::addInput(Box box, int fontSize) {
    const double scale = ResolutionUtility::getInputTextfieldScale(_context);
    // Uses the resting place, since the slide in moves the window itself below the screen for a
    // while.
    return addInputOnStage({(_context.offset() + _restingPlace.x + box.x) * scale, (_restingPlace.y + box.y) * scale,
                            box.width * scale, box.height * scale},
                           fontSize);
}

InputTextField* Window::addInputOnStage(Box area, int fontSize) {
    const double scale = ResolutionUtility::getInputTextfieldScale(_context);
    if (_input) _input->destroy();
    _input = makeRef<InputTextField>(_context, area, cut(fontSize * scale));
    _input->setVisible(false);
    return _input;
}

void Window::playPopupSound() const {
    playSound(SkelSounds::POPUP);
}

bool windowStillAnswers(const DisplayObject& control) {
    // The walk starts at the parent, so the control's own touchable flag has no say.
    for (const DisplayObject* node = control.parent(); node; node = node->parent()) {
        if (dynamic_cast<const Window*>(node) && !node->touchable()) return false;
    }
    return true;
}

}  // namespace skv
