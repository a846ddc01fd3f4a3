/*
 * Wraps one icon sprite: placing and measuring go straight to it, while showing and hiding attach
 * it to the parent and detach it.
 */
#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// The spinning busy icon. Its owner ticks it once a frame.
class Throbber : public RefCounted {
public:
    Throbber(IContext& context, DisplayObject* parent);

    void show();
    void hide();
    void tick(double elapsedMillis);

    void setX(double x) { _icon->setX(x); }
    void setY(double y) { _icon->setY(y); }
    void centreIn(Box box) { skv::centreIn(*_icon, box); }
    double width() const { return _icon->width(); }
    double height() const { return _icon->height(); }
    int displayIndex() const { return _icon->displayIndex(); }
    void setDisplayIndex(int index) { _icon->setDisplayIndex(index); }

private:
    // Weak, so the throbber does not keep its parent alive; show does nothing once the parent is
    // gone.
    Weak<DisplayObject> _parent;
    Ref<SkelSprite> _icon;
};

}  // namespace skv
