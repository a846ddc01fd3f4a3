#include "popups/production/FloorWindow.h"

#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr double SIDE_WIDTH = 65;
constexpr double MIDDLE_WIDTH = 32;
constexpr int MIDDLE_PIECES = 16;
constexpr Point FIRST_BOOKMARK{40, 13};
constexpr int LONGEST_FLICK_MILLIS = 500;

}  // namespace

FloorWindow::FloorWindow(IContext& context) : TabNavigator(context, BlendeType::WINDOW) {
    setPosition({-1, context.bounds().height - HEIGHT});
}

void FloorWindow::addFrame(std::string_view colour, const BookmarkRow& bookmarks) {
    const std::string skin = concat("tab_", colour);
    addPicture(skin + "_left");
    for (int i = 0; i < MIDDLE_PIECES; ++i) addPicture(skin + "_middle", {SIDE_WIDTH + i * MIDDLE_WIDTH, 0});
    addPicture(skin + "_right", {SIDE_WIDTH + MIDDLE_PIECES * MIDDLE_WIDTH, 0});
    addPicture(skin + "_corner", {537, 0});

    for (int i = 0; i < bookmarks.count; ++i) {
        const Point place{FIRST_BOOKMARK.x + i * bookmarks.pitch, FIRST_BOOKMARK.y};
        registerBookmark(addThreePieces(bookmarks.art, place, bookmarks.fillWidth));
    }
    addChild(_bookmarkCanvas);
    _bookmarkCanvas->setTouchable(false);
    _selectedBookmark = addPicture(concat("bookmark_", colour), {_bookmarks.at(_currentIndex)->x() - _markerInset, 0});
    _selectedBookmark->setTouchable(false);

    addCloseButton();
    _quad = addTouchArea(SWIPE_AREA);
    swipeOn(*_quad);
}

void FloorWindow::clipToScreen() {
    if (!_context.tutorial) setMask({0, -20, 640, 1000});
}

void FloorWindow::swipeOn(DisplayObject& surface) {
    surface.addEventListener(TouchEvent::TOUCH, this, &FloorWindow::onSlide);
}

void FloorWindow::onSlide(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!_slideEnabled || !touch || destroyed()) return;
    if (touch->isBegan()) {
        _firstStep = {};
        _isHolding = true;
        _hasMoved = false;
    } else if (touch->isMoved()) {
        drag({touch->getHorizontalMovement(), touch->getVerticalMovement()});
    } else if (touch->isEnd()) {
        release();
    }
}

void FloorWindow::drag(Point step) {
    if (_firstStep.step.x == 0) _firstStep = {step, _context.now()};
    if (!_isHolding || !followsMove(step, !std::exchange(_hasMoved, true))) return;

    // The strip can be pulled only a little beyond its first and last tab.
    const double middle = IContext::DESIGN_WIDTH / 2;
    const double x = _verticalCanvas->x() + step.x;
    if (x <= middle - 90 * _context.scale() && x + _verticalCanvas->width() >= middle + 50 * _context.scale()) {
        _verticalCanvas->setX(x);
    }

    const double pulled = _currentIndex * TAB_PITCH + _verticalCanvas->x();
    if (std::abs(pulled) > _context.viewportWidth() / 2) {
        _firstStep.time.reset();
        turnBy(pulled > 0 ? -1 : 1);
    }
}

void FloorWindow::release() {
    _isHolding = false;
    const SidewaysStep first = std::exchange(_firstStep, {});
    const bool quick = first.time && _context.now() - *first.time < LONGEST_FLICK_MILLIS;
    if (quick && std::abs(first.step.x) > std::abs(first.step.y)) turnBy(first.step.x > 0 ? -1 : 1);
    gotoBookmark(_currentIndex);
}

void FloorWindow::turnBy(int tabs) {
    setCurrentIndex(std::clamp(_currentIndex + tabs, 0, count(_tabs) - 1));
}

}  // namespace skv
