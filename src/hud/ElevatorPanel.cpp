/*
 * Stacks four arrow pictures at one spot and keeps a single one visible. That visibility is the
 * only record of direction and press: the pointing methods and the touch handler read it to choose
 * the next picture. A finished touch swaps in the pressed arrow and then sends the event, while
 * the side buttons only move under the finger here.
 */
#include "hud/ElevatorPanel.h"

#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr Point ARROW{235, 8};
constexpr double KINDLE_LIFT = 20;
constexpr double BUTTON_Y = 30;
constexpr double PRESSED_BUTTON_Y = 42;

}  // namespace

ElevatorPanel::ElevatorPanel(IContext& context) : SkelSprite(context), _background(addPicture("bg_elevator")) {
    const double lift = context.isKindleHD() ? KINDLE_LIFT : 0;
    _down = addArrow("btn_down_2", lift);
    _downPressed = addArrow("btn_down_press2", lift);
    _up = addArrow("btn_up", 0);
    _upPressed = addArrow("btn_up_press", 0);
    _buyButton = addSideButton("btn_upgrade", 90);
    _closeButton = addSideButton("btn_x", 450);
    // Comes last, since it needs the arrows and buttons made above.
    reset();
}

SkelSprite* ElevatorPanel::addArrow(std::string_view name, double lift) {
    // Only the down pair is lifted on a Kindle HD, to y = 8 - 20 = -12.
    SkelSprite* arrow = _background->addPicture(name, {ARROW.x, ARROW.y - lift});
    arrow->addEventListener(TouchEvent::TOUCH, this, &ElevatorPanel::onArrowTouch);
    return arrow;
}

SkelButton* ElevatorPanel::addSideButton(std::string_view art, double x) {
    SkelButton* button = _background->addPictureButton(art, concat(art, "_press"), {x, BUTTON_Y});
    button->addEventListener(TouchEvent::TOUCH, this, &ElevatorPanel::onSideButtonTouch);
    return button;
}

void ElevatorPanel::showArrow(const SkelSprite* shown) {
    for (SkelSprite* arrow : {_down, _downPressed, _up, _upPressed}) arrow->setVisible(arrow == shown);
}

void ElevatorPanel::reset() {
    showArrow(_down);
    _buyButton->setVisible(true);
    _closeButton->setVisible(true);
}

void ElevatorPanel::showRunning() {
    showArrow(_downPressed);
    _buyButton->setVisible(false);
    _closeButton->setVisible(false);
}

void ElevatorPanel::pointUp() {
    // A press survives the turn: if either pressed arrow is showing, the pressed up arrow replaces
    // it.
    showArrow(_downPressed->visible() || _upPressed->visible() ? _upPressed : _up);
}

void ElevatorPanel::pointDown() {
    showArrow(_downPressed->visible() ? _downPressed : _down);
}

void ElevatorPanel::onArrowTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(event.currentTarget);
    if (!touch || !touch->isEnd()) return;
    // At most one of these two lines acts, because showing a pressed arrow hides both unpressed
    // ones. On an arrow already pressed neither acts, but the event is still sent.
    if (_down->visible()) showArrow(_downPressed);
    if (_up->visible()) showArrow(_upPressed);
    dispatch(SkelEvents::ELEVATOR_BUTTON_PRESSED);
}

void ElevatorPanel::onSideButtonTouch(TouchEvent& event) {
    auto* button = as<SkelButton>(event.currentTarget);
    const Touch* touch = event.getTouch(button);
    if (touch && touch->isBegan()) button->setY(PRESSED_BUTTON_Y);
    if (touch && touch->isEnd()) button->setY(BUTTON_Y);
}

}  // namespace skv
