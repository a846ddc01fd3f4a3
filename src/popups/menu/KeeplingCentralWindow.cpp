/*
 * Assembles the guide from two tabs side by side on one canvas, with a bookmark for each, and lets
 * a touch either swipe between the tabs or scroll the glossary. followsMove settles the direction
 * and switches the glossary's scrolling to match, and gotoBookmark enables it again. tick hides
 * the tab that is out of view and drives the glossary while it is the current one.
 */
#include "popups/menu/KeeplingCentralWindow.h"

#include "enums/LanguageType.h"
#include "popups/menu/FullPage.h"
#include "popups/menu/KeeplingCentralTabs.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr Point FIRST_BOOKMARK{70, 140};
constexpr double BOOKMARK_PITCH = 90;
constexpr double BOOKMARK_FILL = 60;
constexpr Point TAB{40, 235};
constexpr int GLOSSARY_TAB = 1;

// A move longer than this settles which way a touch goes.
constexpr double LOCKING_MOVE = 5;

}  // namespace

KeeplingCentralWindow::KeeplingCentralWindow(IContext& context)
    : SwipeTabNavigator(context, BlendeType::FULL_NOT_ON_IPOD) {
    // Set before init, because setupGraphics places the marker with it.
    _markerInset = 9;
    setOffset(FullPage::X, FullPage::y(context));
    init();
}

void KeeplingCentralWindow::setupGraphics() {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    addCloseButton();
    const Point header = _context.languageName() == LanguageType::JA_JA ? Point{109, 50} : Point{119, 30};
    onPaper(addLabel(text::ResidentCentreTitle, FontStyle::WINDOW_TITLE_BIG, {header.x, header.y, 440, 0}))
        ->setScale(0.9);

    _glossary = makeRef<KeeplingLingoTab>(_context);
    const Ref<KeeplingCentralTab> tabs[] = {makeRef<SkelvaneSeasonTab>(_context), _glossary};
    _verticalCanvas->destroyChildren();
    _tabs.clear();
    for (int index = 0; const auto& tab : tabs) {
        addTab(tab)->setPosition(TAB + Point{TAB_PITCH * index, 0});
        swipeOn(*tab);
        // The index moves on in its last use of the pass, so a tab and its bookmark share one
        // number.
        registerBookmark(
            addThreePieces("bookmark_grey_small", FIRST_BOOKMARK + Point{BOOKMARK_PITCH * index++, 0}, BOOKMARK_FILL));
    }
    _verticalContainer->setMask({44, 0, 542, 950});

    add(_context.windowFactory().getBlueBackground(550), {TAB.x, 220})->setTouchable(false);
    // Added after the grey bookmarks and before their icons, so the marker covers the bookmark but
    // not its picture.
    _selectedBookmark = addThreePieces("request_piece", FIRST_BOOKMARK - Point{_markerInset, 13}, BOOKMARK_FILL);
    for (int index = 0; const auto& tab : tabs) {
        addCentred(tab->iconName(), boxOf(*_bookmarks[index++]))->setTouchable(false);
    }
    _quad = addTouchArea({0, TAB.y, 640, 700});
    swipeOn(*_quad);
}

void KeeplingCentralWindow::gotoBookmark(int index) {
    if (index < 0 || index >= count(_tabs)) return;
    // Every swipe ends here, and the next touch may scroll the glossary again.
    _glossary->setEnableSlide(true);
    setCurrentIndex(index);
    slideToCurrentTab(false);
}

void KeeplingCentralWindow::tick(double /*elapsedMillis*/) {
    // The canvas rests at 0 for the first tab and at -TAB_PITCH for the glossary. Only these exact
    // places hide a tab, so both show while the canvas slides.
    _tabs.front()->setVisible(_verticalCanvas->x() != -TAB_PITCH);
    _glossary->setVisible(_verticalCanvas->x() != 0);
    if (_currentIndex == GLOSSARY_TAB) _glossary->tick();
}

// Tells whether a move belongs to the swipe. A step of (8, 2) locks the touch as horizontal, and
// (2, 8) as vertical; (3, 2) is too short and (6, 6) is a tie, so both leave it undecided and
// return false. Once locked, the direction holds until the first move of another touch.
bool KeeplingCentralWindow::followsMove(Point step, bool first) {
    if (first) _lock = Lock::UNDECIDED;
    const double across = std::abs(step.x);
    const double down = std::abs(step.y);
    if (_lock == Lock::UNDECIDED && across != down && std::max(across, down) > LOCKING_MOVE) {
        _lock = down > across ? Lock::VERTICAL : Lock::HORIZONTAL;
        _glossary->setEnableSlide(_lock == Lock::VERTICAL);
    }
    return _lock == Lock::HORIZONTAL;
}

}  // namespace skv
