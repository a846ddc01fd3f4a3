#include "popups/friends/AddFriendWindow.h"

#include "data/records/Bonus.h"

namespace skv {

AddFriendWindow::AddFriendWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 203, WindowType::SMALL_BUTTON);
    addButton(SkelButton::GREEN, text::Ok, {207, 200})->onTap(this, &Window::closeWindow);
    setOffset(3, 320);
}

void AddFriendWindow::init(SkelSprite* /*avatar*/, const Bonus& bonus) {
    // A visitor for whom no gift could be drawn has nothing to show yet.
    if (bonus.getIcon().empty()) return;
    addCentred(bonus.getIcon(), {35, 0, 150, panel().height});
    onPaper(addLabel(bonus.getHeadline(), FontStyle::PRODUCT_NAME, {118, 20, 400, 50}));
    addLabel(bonus.getText(), FontStyle::PRODUCT_LABEL, {210, 110, 400, 120}, HAlign::LEFT, VAlign::TOP);
}

}  // namespace skv
