#include "popups/friends/AddNeighbourByCodeWindow.h"

#include "social/FriendManager.h"

namespace skv {

AddNeighbourByCodeWindow::AddNeighbourByCodeWindow(IContext& context) : Window(context) {
    setOffset(3, 280);
    addBackground(Skin::GREY, 250, WindowType::BIG_BUTTON);
    onPaper(addLabel(text::AddNeighbourQuestion, FontStyle::WINDOW_TITLE_SMALL, {0, 33, WIDTH, 40}));
    addOkButton()->onTap(this, &Window::answerOk);
    addCancelButton()->onTap(this, &Window::answerCancel);
}

void AddNeighbourByCodeWindow::init(const FriendState& found) {
    add(_context.friendManager().getAvatar(found), {90, 100});
    onPaper(addLabel(found.nickname, FontStyle::WINDOW_TITLE_SMALL, {230, 100}));
    addLabel(concat(translate(text::FriendsHired), ' ', found.hiredFriendsNum), FontStyle::PRODUCT_LABEL, {230, 134});
    addLabel(concat(translate(text::FriendFloors), ' ', found.floorsNum), FontStyle::PRODUCT_LABEL, {230, 160});
}

}  // namespace skv
