#include "popups/menu/KeeplingCentralWindow.h"

#include "enums/LanguageType.h"
#include "platform/Platform.h"
#include "popups/menu/FullPage.h"
#include "popups/menu/KeeplingCentralTabs.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr Point FIRST_BOOKMARK{70, 140};
constexpr double BOOKMARK_PITCH = 90;
constexpr double BOOKMARK_FILL = 60;
constexpr Point TAB{40, 235};
constexpr int GLOSSARY_TAB = 1;

// A move longer than this settles which way a touch goes.
constexpr double LOCKING_MOVE = 5;
constexpr platform::Millis LONGEST_FLICK = 500;

}  // namespace

KeeplingCentralWindow::KeeplingCentralWindow(IContext& context) : TabNavigator(context, BlendeType::FULL_NOT_ON_IPOD) {
    _markerInset = 9;
    setOffset(FullPage::X, FullPage::y(context));
    init();
}

void KeeplingCentralWindow::setupGraphics() {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    addCloseButton();
    const Point header = _context.languageName() == LanguageType::JA_JA ? Point{109, 50} : Point{119, 30};
    addLabel(text::ResidentCentreTitle, FontStyle::WINDOW_TITLE_BIG, {header.x, header.y, 440, 0})->setScale(0.9);

    _glossary = makeRef<KeeplingLingoTab>(_context);
    const Ref<KeeplingCentralTab> tabs[] = {makeRef<SkelvaneSeasonTab>(_context), _glossary};
    _verticalCanvas->destroyChildren();
    _tabs.clear();
    for (int index = 0; const auto& tab : tabs) {
        addTab(tab)->setPosition(TAB + Point{TAB_PITCH * index, 0});
        tab->addEventListener(TouchEvent::TOUCH, this, &KeeplingCentralWindow::onSwipe);
        registerBookmark(
            addThreePieces("bookmark_grey_small", FIRST_BOOKMARK + Point{BOOKMARK_PITCH * index++, 0}, BOOKMARK_FILL));
    }
    _verticalContainer->setMask({44, 0, 542, 950});

    add(_context.windowFactory().getBlueBackground(550), {TAB.x, 220})->setTouchable(false);
    _selectedBookmark = addThreePieces("request_piece", FIRST_BOOKMARK - Point{_markerInset, 13}, BOOKMARK_FILL);
    for (int index = 0; const auto& tab : tabs) {
        addCentred(tab->iconName(), boxOf(*_bookmarks[index++]))->setTouchable(false);
    }
    _quad = addTouchArea({0, TAB.y, 640, 700});
    _quad->addEventListener(TouchEvent::TOUCH, this, &KeeplingCentralWindow::onSwipe);
}

void KeeplingCentralWindow::gotoBookmark(int index) {
    if (index < 0 || index >= count(_tabs)) return;
    setCurrentIndex(index);
    slideToCurrentTab(false);
}

void KeeplingCentralWindow::tick(double /*elapsedMillis*/) {
    _tabs.front()->setVisible(_verticalCanvas->x() != -TAB_PITCH);
    _glossary->setVisible(_verticalCanvas->x() != 0);
    if (_currentIndex == GLOSSARY_TAB) _glossary->tick();
}

void KeeplingCentralWindow::onSwipe(TouchEvent& event) {
    const Touch* touch = event.getTouch(event.currentTarget);
    if (!touch) return;
    if (touch->isBegan()) {
        _firstMove = {};
        _firstMoveTime.reset();
        _isHolding = true;
    } else if (touch->isMoved() && _isHolding) {
        drag({touch->getHorizontalMovement(), touch->getVerticalMovement()});
    } else if (touch->isEnd()) {
        release();
    }
}

void KeeplingCentralWindow::drag(Point movement) {
    if (_firstMove.x == 0) {
        _firstMove = movement;
        _firstMoveTime = _context.platform().clock->monotonicMillis();
    }
    const double across = std::abs(movement.x);
    const double down = std::abs(movement.y);
    if (_lock == Lock::UNDECIDED && across != down && std::max(across, down) > LOCKING_MOVE) {
        _lock = down > across ? Lock::VERTICAL : Lock::HORIZONTAL;
        _glossary->setEnableSlide(_lock == Lock::VERTICAL);
    }
    if (_lock != Lock::HORIZONTAL) return;

    const double centre = IContext::DESIGN_WIDTH / 2;
    const double x = _verticalCanvas->x() + movement.x;
    if (x <= centre - 90 * _context.scale() && x + _verticalCanvas->width() >= centre + 50 * _context.scale()) {
        _verticalCanvas->setX(x);
    }
    const double pulled = _currentIndex * TAB_PITCH + _verticalCanvas->x();
    if (std::abs(pulled) <= _context.viewportWidth() / 2) return;
    _firstMoveTime.reset();
    step(pulled > 0 ? -1 : 1);
}

void KeeplingCentralWindow::release() {
    _isHolding = false;
    const bool quick = _firstMoveTime && _context.platform().clock->monotonicMillis() - *_firstMoveTime < LONGEST_FLICK;
    if (quick && std::abs(_firstMove.x) > std::abs(_firstMove.y)) step(_firstMove.x > 0 ? -1 : 1);
    _lock = Lock::UNDECIDED;
    gotoBookmark(_currentIndex);
}

void KeeplingCentralWindow::step(int direction) {
    setCurrentIndex(std::clamp(_currentIndex + direction, 0, count(_tabs) - 1));
}

}  // namespace skv
