/*
 * Moves a pair of steel gates across a floor and offers the button that opens them. The gates are
 * placed shut; slideShut() starts them from outside and shows the button at the end, and
 * slideOpen() sends them back and then clears them away.
 */
#include "shelter/floors/FloorGates.h"

#include "assets/IImageManager.h"
#include "lang/Language.h"
#include "lang/Texts.h"
#include "ui/Layers.h"
#include "vantor/Numbers.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double LEFT_SHUT_X = -140;
// The right gate stands at 314 when shut.
constexpr double RIGHT_SHUT_X = LEFT_SHUT_X + 454;
constexpr double GATE_Y = 21;
constexpr Point BUTTON_PLACE{212, 78};

}  // namespace

FloorGates::FloorGates(IContext& context, double floorY)
    : _context(context),
      _floorY(floorY),
      _left(context.imageManager().getSprite("steel_gate_left")),
      _right(context.imageManager().getSprite("steel_gate_right")) {
    _right->setIndex(_left->index() + 1);
    context.layers().place(_left, {LEFT_SHUT_X, floorY + GATE_Y}, LayerId::FLOOR_GATES);
    context.layers().place(_right, {RIGHT_SHUT_X, floorY + GATE_Y}, LayerId::FLOOR_GATES);
}

double FloorGates::leftOpenX() const {
    // Less the offset, as the layer's zero need not be at the screen's left edge. An offset of 100
    // gives -687.
    return -587 - _context.offset();
}

double FloorGates::rightOpenX() const {
    return _context.bounds().width - _context.offset();
}

void FloorGates::makeButton() {
    _openButton = makeRef<SkelButton>(_context, ButtonArt::threePieces("btn_orange"),
                                      _context.language().getText(text::OpenFloor));
    _openButton->setPosition(BUTTON_PLACE.x, _floorY + BUTTON_PLACE.y);
    _openButton->setIndex(_right->index() + 1);

    // A tap anywhere on the floor's row counts.
    const auto reach = makeRef<Quad>(cut(_context.bounds().width), cut(IContext::TILE_SIZE));
    reach->setAlpha(0);
    // Counted from the button, so its x is taken back first. With an offset of 100, -312 plus the
    // button's 212 is -100.
    reach->setPosition(-BUTTON_PLACE.x - _context.offset(), -35);
    _openButton->addChild(reach);
}

void FloorGates::slideShut(std::function<void()> onShut) {
    // Made now but put on the layer when the gates meet, so it cannot be tapped during the slide.
    makeButton();
    _left->setX(leftOpenX());
    _right->setX(rightOpenX());
    _context.engine().tween(_left, SLIDE_SECONDS, Transitions::EASE_IN).x(LEFT_SHUT_X);
    _context.engine()
        .tween(_right, SLIDE_SECONDS, Transitions::EASE_IN)
        .x(RIGHT_SHUT_X)
        .onComplete(this, [this, onShut] {
            _context.layers().addToLayer(_openButton, LayerId::FLOOR_GATES);
            onShut();
        });
}

void FloorGates::slideOpen() {
    Vantor& engine = _context.engine();
    _context.layers().discard(std::exchange(_openButton, nullptr));
    // Ends a closing slide that is still running, so its onShut is not called and two tweens do
    // not pull at one gate.
    engine.removeTweens(_left);
    engine.removeTweens(_right);
    engine.tween(_left, SLIDE_SECONDS, Transitions::EASE_IN).x(leftOpenX());
    // Both slides last equally long, so the right one's end serves for both.
    engine.tween(_right, SLIDE_SECONDS, Transitions::EASE_IN).x(rightOpenX()).onComplete(this, &FloorGates::remove);
}

void FloorGates::remove() {
    _context.layers().discard(std::exchange(_openButton, nullptr));
    for (SkelSprite* gate : {_left, _right}) {
        // Tweens go first, so none keeps moving a discarded gate.
        _context.engine().removeTweens(gate);
        _context.layers().discard(gate);
    }
}

void FloorGates::onLanguageChanged() {
    if (_openButton) _openButton->setText(_context.language().getText(text::OpenFloor));
}

}  // namespace skv
