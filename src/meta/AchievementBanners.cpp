/*
 * Queues a popup for each announced achievement and shows the front one for a limited time. An
 * achievement waits in _held while a window is open, then announceHeld turns it into a popup at
 * the back of _queue. _millisLeft has a value exactly while the front popup is on screen, and tick
 * uses it to remove that popup and bring up the next.
 */
#include "meta/AchievementBanners.h"

#include "assets/SoundManager.h"
#include "popups/meta/AchievementUnlockedPopup.h"
#include "ui/Layers.h"
#include "ui/windows/WindowManager.h"

namespace skv {
namespace {

constexpr double DISPLAY_MILLIS = 5000;
constexpr double BELOW_TEASER = 200;

}  // namespace

void AchievementBanners::announce(const Ref<Achievement>& achievement) {
    _held = achievement;
    WindowManager& windows = _context.windowManager();
    if (!windows.getWindowAtTop()) return announceHeld();
    windows.addEventListener(SkelEvents::WINDOW_MODE_OFF, this, &AchievementBanners::announceHeld);
}

void AchievementBanners::announceHeld() {
    // Listening stops here because _held is emptied below, and another WINDOW_MODE_OFF would queue
    // a popup for null.
    _context.windowManager().removeEventListener(SkelEvents::WINDOW_MODE_OFF, this, &AchievementBanners::announceHeld);
    _queue.push_back(makeRef<AchievementUnlockedPopup>(_context, std::exchange(_held, nullptr)));
    requestShow();
}

void AchievementBanners::requestShow() {
    _context.soundManager().startSound(SkelSounds::IN_GAME_POPUP);
    // The banner on screen keeps its place and its time; the new one waits in _queue until tick
    // reaches it.
    if (_millisLeft) return;
    AchievementUnlockedPopup* banner = _queue.front();
    _context.layers().addToLayer(banner, LayerId::TEXT);
    banner->setY(_bannerY);
    banner->addEventListener(SkelEvents::TOUCH_FAP, this, &AchievementBanners::onTapped);
    _context.windowManager().addEventListener(SkelEvents::WINDOW_ADDED, this, &AchievementBanners::onWindowAdded);
    _millisLeft = DISPLAY_MILLIS;
}

void AchievementBanners::tick(double elapsedMillis) {
    // Removal resets _millisLeft, so the check below can show the next banner in the same tick.
    if (_millisLeft && (*_millisLeft -= elapsedMillis) < 0) removeShown();
    if (!_millisLeft && !_queue.empty()) requestShow();
}

void AchievementBanners::removeShown() {
    _context.windowManager().removeEventListener(SkelEvents::WINDOW_ADDED, this, &AchievementBanners::onWindowAdded);
    // This reference keeps the popup alive for the cleanup below once the queue has dropped its
    // own.
    const Ref<AchievementUnlockedPopup> banner = _queue.front();
    _queue.erase(_queue.begin());
    _millisLeft.reset();
    banner->removeListenersOf(this);
    _context.layers().removeFromLayer(banner);
    banner->destroy();
    // Sent last, because a listener may announce another achievement, and requestShow then needs
    // the old popup out of _queue and _millisLeft empty.
    dispatch(GONE);
}

void AchievementBanners::onTapped() {
    removeShown();
    dispatch(SkelEvents::TOUCH_FAP);
}

void AchievementBanners::onWindowAdded() {
    if (_context.windowManager().getWindowAtTopType() == SkelWindows::TUTORIAL_MODAL_REWARD_WINDOW) removeShown();
}

void AchievementBanners::makeRoomForTeaser(bool teaserIsUp) {
    _bannerY = teaserIsUp ? BELOW_TEASER : 0;
    // Moves a banner that is already up; later ones take _bannerY in requestShow.
    if (!_queue.empty()) _queue.front()->setY(_bannerY);
}

}  // namespace skv
