/*
 * Shows one icon at a time on a fixed plate, swapping it only for a new name and ignoring touches
 * itself.
 */
#include "hud/MarkerPlate.h"

namespace skv {

MarkerPlate::MarkerPlate(IContext& context) : SkelSprite(context), _bg(addPicture("bg_slot")) {
    _bg->setTouchable(false);
}

void MarkerPlate::loadIcon(std::string_view name) {
    if (name == _iconName) return;
    _iconName = name;
    _bg->destroyChildren();
    _icon = _bg->addCentred(name, {3, 3, _bg->width(), _bg->height()});
    _icon->setTouchable(false);
}

}  // namespace skv
