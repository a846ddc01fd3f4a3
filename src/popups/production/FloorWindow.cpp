/*
 * Builds the frame of a tabbed window that stands at the bottom of the screen. addFrame puts the
 * pieces in from back to front: frame, bookmarks, their canvas, the marker of the selected one,
 * and the close button.
 */
#include "popups/production/FloorWindow.h"

#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double SIDE_WIDTH = 65;
constexpr double MIDDLE_WIDTH = 32;
constexpr int MIDDLE_PIECES = 16;
constexpr Point FIRST_BOOKMARK{40, 13};

}  // namespace

FloorWindow::FloorWindow(IContext& context) : SwipeTabNavigator(context, BlendeType::WINDOW) {
    setPosition({-1, context.bounds().height - HEIGHT});
}

void FloorWindow::addFrame(std::string_view colour, const BookmarkRow& bookmarks) {
    const std::string skin = concat("tab_", colour);
    addPicture(skin + "_left");
    for (int i = 0; i < MIDDLE_PIECES; ++i) addPicture(skin + "_middle", {SIDE_WIDTH + i * MIDDLE_WIDTH, 0});
    // The right side follows the sixteen middle pieces, at 65 + 16 * 32 = 577.
    addPicture(skin + "_right", {SIDE_WIDTH + MIDDLE_PIECES * MIDDLE_WIDTH, 0});
    addPicture(skin + "_corner", {537, 0});

    for (int i = 0; i < bookmarks.count; ++i) {
        const Point place{FIRST_BOOKMARK.x + i * bookmarks.pitch, FIRST_BOOKMARK.y};
        registerBookmark(addThreePieces(bookmarks.art, place, bookmarks.fillWidth));
    }
    addChild(_bookmarkCanvas);
    // The canvas and the marker lie over the bookmarks and must let touches through to them.
    _bookmarkCanvas->setTouchable(false);
    // at() throws for an index without a bookmark, so the loop above has to come first.
    _selectedBookmark = addPicture(concat("bookmark_", colour), {_bookmarks.at(_currentIndex)->x() - _markerInset, 0});
    _selectedBookmark->setTouchable(false);

    addCloseButton();
    _quad = addTouchArea(SWIPE_AREA);
    swipeOn(*_quad);
}

void FloorWindow::clipToScreen() {
    // During the tutorial nothing is cut off at the window's edges.
    if (!_context.tutorial) setMask({0, -20, 640, 1000});
}

}  // namespace skv
