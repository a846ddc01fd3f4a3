/*
 * Drives the game frame by frame and takes it through going to the background, coming back and
 * leaving. The start-up hooks it to the engine and the host in steps, and from then on their
 * callbacks run it. Deactivating and activating mirror each other: one holds the intro and the
 * sounds, notes the time, saves and schedules notifications, and the other resumes, cancels them
 * and uses the noted time to decide whether a new play session has begun. Whichever way the player
 * leaves a running game, it is saved first.
 */
#include "app/Lifecycle.h"

#include "app/DailyRewardFlow.h"
#include "app/GameSaver.h"
#include "app/PurchaseFlow.h"
#include "app/SocialStart.h"
#include "app/StartUp.h"
#include "app/TunnelVisit.h"
#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "data/records/PlayerState.h"
#include "data/save/SaveManager.h"
#include "enums/GameMode.h"
#include "events/WindowEvents.h"
#include "hud/GUI.h"
#include "meta/AchievementManager.h"
#include "meta/NotificationManager.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/UrlMonitor.h"
#include "presentation/IntroManager.h"
#include "shelter/Level.h"
#include "social/tunnel/Tunnel.h"
#include "ui/Layers.h"
#include "ui/ResolutionUtility.h"
#include "ui/TimerWithReload.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"
#include "xpromo/Xpromodemo.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// A longer absence starts a new play session.
constexpr std::uint32_t SESSION_GAP_SECONDS = 600;

}  // namespace

void Lifecycle::followScreenSize() {
    Vantor& engine = _context.engine();
    engine.addEventListener(Event::RESIZE, this, &Lifecycle::onResize);
    // Sends the present size through the same event, so onResize() also handles the size the game
    // starts with and not only later changes.
    engine.dispatch<ResizeEvent>(Event::RESIZE, _context.stage().stageWidth(), _context.stage().stageHeight());
}

void Lifecycle::watchHost() {
    _context.addEventListener(SkelEvents::LANGUAGE_CHANGED, this, &Lifecycle::onLanguageChanged);
    // Set this early because the application can go to the background during loading. The other
    // two host callbacks wait for onLoaded(), since they use the tunnel, the intro and the GUI.
    _context.platform().host->onDeactivate = weakCall(this, &Lifecycle::onDeactivate);
}

void Lifecycle::startMainLoop() {
    // The last time starts at 0, so without this the first frame's step would be the clock's whole
    // reading.
    restartFrameClock();
    _context.engine().mainLoop = weakCall(this, &Lifecycle::enterFrame);
}

void Lifecycle::restartFrameClock() {
    _lastTime = _context.loop().now();
}

void Lifecycle::onLoaded() {
    // On a first run the intro is playing, and no main loop would raise the rate again.
    if (_context.isAndroidDevice() && !_context.tutorial) _androidFrameRate.startLow();
    platform::Host& host = *_context.platform().host;
    host.onActivate = weakCall(this, &Lifecycle::activate);
    host.onBackKey = weakCall(this, &Lifecycle::onBackKey);
    // Called by hand, as the host's callback has only just been set and the first activation must
    // do the same work as a return.
    activate();
}

void Lifecycle::enterFrame() {
    const platform::Millis now = _context.loop().now();
    // The exchange stores the new time and yields the old one: 1000 followed by 1016 gives a step
    // of 16 milliseconds.
    const auto elapsed = static_cast<double>(now - std::exchange(_lastTime, now));
    if (_context.isAndroidDevice()) _androidFrameRate.tick(now, elapsed);

    _context.imageManager().tick();
    _context.layers().tick();
    _context.achievementManager().tick(elapsed);
    _context.windowManager().tick(elapsed);
    _game.purchases->tick(elapsed);

    // Until the start-up is done, the frame goes to it and ends here, so the level and the tunnel
    // are not touched before then. What is ticked above must therefore cope with a game still
    // loading.
    if (!_game.startUp->inited()) return _game.startUp->initManagement(elapsed);
    // A hidden scene gets no ticks, so its time stands still until it shows again.
    if (_game.level->visible()) _game.level->tick(elapsed);
    if (_game.tunnel->visible()) _game.tunnel->tick(elapsed);
}

void Lifecycle::activate() {
    platform::UrlMonitor& monitor = _context.internetConnectionMonitor();
    // What was known before the absence may no longer hold, so the connection counts as missing
    // until the restarted monitor reports.
    monitor.setAvailable(false);
    monitor.stop();
    monitor.start();

    _context.setupLanguage();
    _game.introManager->resume();
    _context.playerState().resetSummaryStats();
    TimerWithReload::invalidate(_context);
    _game.tunnel->refreshFriendTimer();
    _context.zentraIntegrationManager().xPromo().onAppActivate();
    _game.dailyReward->offerIfDue();
    _context.soundManager().resumeHoldedSounds();
    // Takes back the notifications that deactivate() scheduled, since the player is here again.
    _game.notificationManager->cancelAll();
    countPlaySession();
    _game.socialStart->reloadFriends();
    _context.platform().host->setKeepAwake(false);
}

void Lifecycle::countPlaySession() {
    // Unsigned, so that a clock set back counts as a long absence.
    if (static_cast<std::uint32_t>(_context.getTimeStamp() - _deactivateTime) <= SESSION_GAP_SECONDS) return;
    // An absence of 600 seconds continues the old session, one of 601 starts a new one. On the
    // first activation the noted time is 0, so the difference is the whole timestamp and the
    // launch counts as a session too.
    ++_context.playerState().sessionCount;
    // The launch itself goes no further: the new id and the login report below are for a return.
    if (_deactivateTime == 0) return;

    MobileStatisticsManager& statistics = _context.statistics();
    // Replaced before anything is sent, so that the reports below belong to the new session.
    statistics.parameters().session_id = _context.newSessionId();
    statistics.sendLoginStatistics(false);
    _game.socialStart->sendUserData();
    statistics.sendOnlineStatusStatistics();
}

void Lifecycle::onDeactivate() {
    // The stored record is no longer this game's, after a logout or once the server's save was taken.
    if (_context.saveManager().onlyOffline()) return _context.platform().host->exit();
    // Before the start-up is done there may be no level to save and no intro to hold.
    if (_game.startUp->inited()) deactivate();
}

void Lifecycle::deactivate() {
    _context.zentraIntegrationManager().sendSummaryStats();
    _context.zentraIntegrationManager().xPromo().onAppDeactivate();
    _game.introManager->hold();
    _context.soundManager().holdAllSounds();
    _deactivateTime = _context.getTimeStamp();
    _game.saver->saveBeforeLeaving();
    // The save pays out what is still on its way, and that is reported: the queue is stored after it.
    _context.statistics().storeStatsQueue();
    // Asked after the save, which lands currency still on its way, so that the answer reckons with
    // it.
    _game.notificationManager->reTriggerAllNotifications(_game.level->canAffordNewFloorAfterCollect());
}

// The first case that fits takes the key: a running tutorial, then the elevator mode with no
// window up, a visit to friends, the top window, and last the menu. While the soft keyboard is on
// screen, the key does nothing here.
void Lifecycle::onBackKey() {
    if (_context.softKeyboardOnScreen) return;
    WindowManager& windows = _context.windowManager();
    Window* top = windows.getWindowAtTop();
    const WindowName topName = windows.getWindowAtTopType();

    if (_context.tutorial) {
        // Any other window may be what the running step points at.
        const bool dismissible =
            topName == SkelWindows::PROMOTION_FIRST_WINDOW || topName == SkelWindows::PROMOTION_SECOND_WINDOW;
        if (dismissible && top->backButton()) top->closeWindow();
    } else if (_context.gameMode == GameMode::ELEVATOR_MODE && !windows.windowIsUp()) {
        _game.gui->closeElevatorMode();
    } else if (_game.tunnelVisit->isVisitingFriends()) {
        _game.gui->leaveTunel();
    } else if (top && top->backButton()) {
        // Sent before the window closes, so that its listeners hear of the cancelling while it is
        // still there.
        if (topName == SkelWindows::AVATAR_WINDOW) top->dispatch(SkelEvents::CANCEL);
        top->closeWindow();
    } else if (windows.isWindowUpByType(SkelWindows::MENU_WINDOW)) {
        // Reached when the menu is up and the top window, if there is one, has no back button.
        askToExit();
    } else {
        _game.dispatch<NewWindowEvent>(SkelWindows::MENU_WINDOW);
    }
}

void Lifecycle::askToExit() {
    WindowManager& windows = _context.windowManager();
    // Pressing the key again must not stack a second question on the first.
    if (windows.isWindowUpByType(SkelWindows::EXIT_CONFIRMATION_POPUP)) return;
    // The display type applies to all windows, so it is changed just for adding this popup and
    // then put back.
    const WindowDisplayType displayType = windows.type();
    windows.setType(WindowDisplayType::HIDE_BENEATH);
    windows.addWindowAtTop(SkelWindows::EXIT_CONFIRMATION_POPUP)
        ->addEventListener(SkelEvents::EXIT_CONFIRMED, this, &Lifecycle::onExitConfirmedFromBackButton);
    windows.setType(displayType);
}

void Lifecycle::onExitConfirmedFromBackButton() {
    _game.saver->saveBeforeLeaving();
    _context.platform().host->exit();
}

void Lifecycle::onResize(ResizeEvent& event) {
    const int width = event.width;
    logInfo("RESIZE", width, event.height);
    // A width of 0 does not count as narrow, which also keeps it from becoming the divisor below.
    const bool narrow = width > 0 && width < IContext::DESIGN_WIDTH;
    if (!narrow && !ResolutionUtility::exceedsNonScaledResolution(_context)) return;
    // The scale as a fraction, multiplied before it divides: 606 x 640 / 606 is 640, where 606 x (640 / 606) is
    // a hair less, which the cut would make a pixel short.
    const double numerator = narrow ? IContext::DESIGN_WIDTH : ResolutionUtility::WIDEST_UNSCALED;
    const double denominator = narrow ? width : _context.platform().device->screenWidth;
    const auto scaled = [&](double size) { return cut(size * numerator / denominator); };
    // Both sides take the same factor, so the proportions hold to within the cut: in the example
    // above, a height of 900 gives 950.49 and becomes 950.
    _context.engine().setStageSize(scaled(width), scaled(event.height));
}

void Lifecycle::onLanguageChanged() {
    _context.playerState().setLanguage(_context.languageName());
    _game.level->onLanguageChanged();
    // The language can change before the tunnel has been built, but the level must be there.
    if (_game.tunnel) _game.tunnel->onLanguageChanged();
}

}  // namespace skv
