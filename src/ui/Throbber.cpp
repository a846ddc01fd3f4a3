/*
 * Shows the icon by adding it to the parent and hides it by detaching it; an icon without a parent
 * does not turn.
 */
#include "ui/Throbber.h"

#include <numbers>

#include "assets/IImageManager.h"

namespace skv {

Throbber::Throbber(IContext& context, DisplayObject* parent)
    : _parent(parent), _icon(context.imageManager().getSprite("throbber_facebook")) {}

void Throbber::show() {
    if (_parent && !_icon->parent()) _parent->addChild(_icon);
}

void Throbber::hide() {
    detach(_icon);
}

void Throbber::tick(double elapsedMillis) {
    if (!_icon->parent()) return;
    constexpr double TURN = 2 * std::numbers::pi;
    constexpr double MILLIS_PER_TURN = 2000;
    // A tick of 500 ms subtracts a quarter turn, and fmod keeps the angle within one turn.
    _icon->setRotation(std::fmod(_icon->rotation() - TURN * elapsedMillis / MILLIS_PER_TURN, TURN));
}

}  // namespace skv
