/*
 * Lays tabs side by side on one strip and slides it so that the current tab is in view. init
 * builds the strip and its first tab, calls setupGraphics, and then goes to the current index. A
 * touched bookmark goes through gotoBookmark, which changes the index first and then moves the
 * marker and the strip to match.
 */
#include "ui/windows/TabNavigator.h"

#include "enums/SkelSounds.h"
#include "vantor/Vantor.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr double SLIDE_SECONDS = 0.3;

// The list is emptied before its sprites are destroyed, so a second call finds nothing to destroy.
void destroyAll(std::vector<Ref<SkelSprite>>& sprites) {
    for (const auto& sprite : std::exchange(sprites, {})) {
        if (sprite) sprite->destroy();
    }
}

}  // namespace

TabNavigator::TabNavigator(IContext& context, BlendeType blendeType)
    : Window(context, blendeType), _bookmarkCanvas(makeRef<SkelSprite>(context)) {}

void TabNavigator::init() {
    clear();
    _bookmarks.clear();
    _tabs.clear();
    _tabAvatars.clear();
    _verticalContainer = makeRef<SkelSprite>(_context);
    _verticalCanvas = makeRef<SkelSprite>(_context);
    // The first tab exists before setupGraphics runs, so it can be filled there.
    addTab(makeRef<SkelSprite>(_context));
    setupGraphics();

    // The strip is placed at once, so the current tab is in position even if no bookmark is
    // registered and the call below does nothing.
    _verticalCanvas->setX(-_currentIndex * TAB_PITCH);
    _verticalContainer->addChild(_verticalCanvas);
    addChild(_verticalContainer);
    gotoBookmark(_currentIndex);
}

SkelSprite* TabNavigator::addTab(const Ref<SkelSprite>& tab) {
    // The count is taken before the tab joins the list: the third tab stands at twice the pitch.
    tab->setX(count(_tabs) * TAB_PITCH);
    _verticalCanvas->addChild(tab);
    return _tabs.emplace_back(tab);
}

void TabNavigator::registerBookmark(const Ref<SkelSprite>& bookmark) {
    _bookmarks.push_back(bookmark);
    bookmark->addEventListener(TouchEvent::TOUCH, this, &TabNavigator::onBookmarkTouch);
}

void TabNavigator::onBookmarkTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(event.currentTarget);
    const auto index = indexOf(_bookmarks, as<SkelSprite>(event.currentTarget));
    if (touch && touch->isBegan() && index) gotoBookmark(*index);
}

void TabNavigator::setCurrentIndex(int index) {
    if (index != _currentIndex) {
        playSound(SkelSounds::SWIPE);
        // Called while _currentIndex still names the tab being left.
        onTabLeft(_currentIndex);
    }
    _currentIndex = index;
}

void TabNavigator::gotoBookmark(int index) {
    if (index < 0 || index >= count(_bookmarks)) return;
    setCurrentIndex(index);
    slideToCurrentTab();
}

void TabNavigator::slideToCurrentTab(bool announced) {
    Vantor& engine = _context.engine();
    // A slide may still be running from an earlier choice; without this, two tweens would pull the
    // marker to different places.
    engine.removeTweens(_selectedBookmark);
    engine.tween(_selectedBookmark, SLIDE_SECONDS, Transitions::EASE_OUT)
        .x(_bookmarks.at(_currentIndex)->x() - _markerInset);
    engine.removeTweens(_verticalCanvas);
    const auto slide =
        engine.tween(_verticalCanvas, SLIDE_SECONDS, Transitions::EASE_OUT).x(-_currentIndex * TAB_PITCH);
    if (!announced) return;
    // The captured reference keeps the window alive until the slide has ended.
    slide.onComplete([self = Ref(this)] { self->dispatch(SkelEvents::BOOKMARK_CHANGED); });
    dispatch(SkelEvents::BOOKMARK_CHANGING);
}

void TabNavigator::tick(double /*elapsedMillis*/) {
    // With a pitch of 700 and the strip at -300, tabs 0 and 1 are 300 and 400 away and show, while
    // tab 2 is 1100 away and is hidden. At rest only the current tab shows.
    for (const auto& tab : _tabs) tab->setVisible(std::abs(_verticalCanvas->x() + tab->x()) < TAB_PITCH);
}

void TabNavigator::closeWindow() {
    Window::closeWindow();
    destroyAll(_tabAvatars);
}

void TabNavigator::destroy() {
    Window::destroy();
    destroyAll(_bookmarks);
    destroyAll(_tabs);
}

}  // namespace skv
