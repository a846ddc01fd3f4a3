/*
 * Shows a positive count on a red circle.
 */
#include "hud/NotificationBadge.h"

#include "ui/StyledTextField.h"

namespace skv {

NotificationBadge::NotificationBadge(IContext& context) : SkelSprite(context) {
    addPicture("red_circle");
    _number = addLabel("", FontStyle::BUTTON, {.height = 50});
    setTouchable(false);
    hide();
}

void NotificationBadge::show(int count) {
    setVisible(count > 0);
    if (count <= 0) return;
    _number->setText(concat(count));
    // From 10 on the number is wider, so it starts 9 units further left.
    _number->setX(count < 10 ? 19 : 10);
}

}  // namespace skv
