/*
 * Sets out the question and its two buttons on construction, and leaves what depends on the person
 * found to init, which is called once the window is open.
 */
#include "popups/friends/AddNeighbourByCodeWindow.h"

#include "social/FriendManager.h"

namespace skv {
namespace {

// The question's own row, a little higher in the holder than the shared one.
constexpr double BUTTON_ROW = 271;

}  // namespace

AddNeighbourByCodeWindow::AddNeighbourByCodeWindow(IContext& context) : Window(context) {
    setOffset(3, 280);
    addBackground(Skin::GREY, 250, WindowType::BIG_BUTTON);
    onPaper(addLabel(text::AddNeighbourQuestion, FontStyle::WINDOW_TITLE_SMALL, {0, 33, WIDTH, 40}));
    addButton(SkelButton::GREEN, text::Ok, {okPlace().x, BUTTON_ROW})->onTap(this, &Window::answerOk);
    addButton(SkelButton::RED, text::Cancel, {cancelPlace().x, BUTTON_ROW})->onTap(this, &Window::answerCancel);
}

// Adds its pieces without removing earlier ones, so it should run once per window; a second call
// would draw another person over the first.
void AddNeighbourByCodeWindow::init(const FriendState& found) {
    add(_context.friendManager().getAvatar(found), {90, 100});
    onPaper(addLabel(found.nickname, FontStyle::WINDOW_TITLE_SMALL, {230, 100}));
    addLabel(concat(translate(text::FriendsHired), ' ', found.hiredFriendsNum), FontStyle::PRODUCT_LABEL, {230, 134});
    addLabel(concat(translate(text::FriendFloors), ' ', found.floorsNum), FontStyle::PRODUCT_LABEL, {230, 160});
}

}  // namespace skv
