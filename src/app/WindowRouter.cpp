/*
 * Routes window requests from the game, the level, the top panel and the menu to the code that
 * opens each window, then acts on the events those windows send back. Several windows hide the
 * panel while they are open, and their disposal brings it back. While windows are up the level
 * takes no touches, and the publisher is told which window or game mode the player is looking at.
 * The level and the top panel must exist before connect runs.
 */
#include "app/WindowRouter.h"

#include <map>

#include "app/CurrencyFlow.h"
#include "app/ElevatorShop.h"
#include "app/GameSaver.h"
#include "app/PanelRules.h"
#include "app/PurchaseFlow.h"
#include "assets/SoundManager.h"
#include "data/records/PlayerState.h"
#include "enums/GameMode.h"
#include "enums/StatisticSource.h"
#include "events/ChangePlayerAvatarEvent.h"
#include "events/GiftCodeEvent.h"
#include "events/WindowEvents.h"
#include "hud/TopPanel.h"
#include "meta/Achievement.h"
#include "meta/AchievementManager.h"
#include "meta/GiftCodeManager.h"
#include "meta/NotificationManager.h"
#include "platform/Host.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "popups/friends/MyFriendsWindow.h"
#include "popups/menu/CheatWindow.h"
#include "popups/menu/MenuWindow.h"
#include "popups/menu/SettingsWindow.h"
#include "popups/meta/AchievementDetail.h"
#include "popups/meta/AchievementRewardWindow.h"
#include "popups/meta/AchievementsWindow.h"
#include "popups/meta/GiftCodeRewardWindow.h"
#include "popups/meta/GiftCodeWindow.h"
#include "popups/meta/MarketingPopup.h"
#include "popups/meta/RatePopup.h"
#include "presentation/Cutscene.h"
#include "shelter/Level.h"
#include "ui/windows/WarningPopup.h"
#include "ui/windows/WindowManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// Works for listeners added to the window itself, where currentTarget is that window. Any other
// class makes the reference cast throw std::bad_cast, so the template argument must match the
// window that the handler was registered on.
template <class WindowClass>
WindowClass& sender(const Event& event) {
    return dynamic_cast<WindowClass&>(*event.currentTarget);
}

// Both gift code steps go through here, so an attempt and its success differ in the step alone.
void reportGiftFloor(IContext& context, std::string_view step) {
    context.zentraIntegrationManager().report(step, ZentraStatisticsTypes::GIFT_FLOOR, std::nullopt,
                                              ZentraStatisticsTypes::FALSE);
}

// The publisher's name for what the player looks at while this window is on top.
std::string_view publisherModeOf(WindowName name) {
    using Modes = ZentraStatisticsTypes;
    static const std::map<WindowName, std::string_view> modes = {
        {SkelWindows::CASH_SHOP_WINDOW, Modes::BANK},
        {SkelWindows::MY_FRIENDS_WINDOW, Modes::FRIENDS},
        {SkelWindows::ACHIEVEMENTS_WINDOW, Modes::ACHIEVEMENTS},
        {SkelWindows::AVATAR_WINDOW, Modes::AVATAR},
        {SkelWindows::BUY_ELEVATOR_WINDOW, Modes::ELEVATOR_BUY},
        {SkelWindows::SETTINGS_WINDOW, Modes::SETTINGS},
        {SkelWindows::ABOUT_WINDOW, Modes::ABOUT},
        {SkelWindows::KEEPLING_CENTRAL_WINDOW, Modes::KEEPLING_CENTRAL},
        {SkelWindows::GITF_CODE_WINDOW, Modes::GIFT_CODE}};
    // A window without an entry counts as general UI: the menu window, for one, is not in the
    // table and is reported as Modes::UI.
    const auto found = modes.find(name);
    return found == modes.end() ? Modes::UI : found->second;
}

// With every window gone, the name of what the game is doing.
std::string_view publisherModeOf(GameMode mode) {
    switch (mode) {
        case GameMode::ELEVATOR_MODE: return ZentraStatisticsTypes::ELEVATOR_USE;
        case GameMode::TUNNEL_MODE: return ZentraStatisticsTypes::FRIENDS_TUNNEL;
        default: return ZentraStatisticsTypes::GENERAL;
    }
}

}  // namespace

// May be called for a source that lives as long as the game or for a single window, as openMenu
// does with the menu.
void WindowRouter::serve(EventDispatcher& source) {
    source.addEventListener(SkelEvents::NEW_WINDOW, this, &WindowRouter::onNewWindow);
}

void WindowRouter::connect() {
    serve(_game);
    serve(*_game.level);
    serve(*_game.topPanel);
    _game.level->addEventListener(SkelEvents::CHANGE_AVATAR, this, &WindowRouter::onChangeAvatar);
    WindowManager& windows = _context.windowManager();
    windows.addEventListener(SkelEvents::WINDOW_MODE_ON, this, &WindowRouter::onWindowModeOn);
    windows.addEventListener(SkelEvents::WINDOW_MODE_OFF, this, &WindowRouter::onWindowModeOff);
    windows.addEventListener(SkelEvents::SHOW_WINDOW, this, &WindowRouter::onShowWindow);
    // A window may have come up before these listeners were added; its WINDOW_MODE_ON has then
    // passed, and the level would go on taking touches under it.
    if (windows.getWindowAtTop()) onWindowModeOn();
}

void WindowRouter::onWindowModeOn() {
    _game.level->setTouchable(false);
}

// The last window report would otherwise stand after the windows are gone, so the mode goes back
// to that of the game, such as ELEVATOR_USE in ELEVATOR_MODE.
void WindowRouter::onWindowModeOff() {
    _game.level->setTouchable(true);
    _context.zentraIntegrationManager().reportMode(publisherModeOf(_context.gameMode));
}

void WindowRouter::onShowWindow(ShowWindowEvent& shown) {
    _context.zentraIntegrationManager().reportMode(publisherModeOf(shown.windowType()));
}

// Windows that need their own set-up, or that another part of the game opens, are picked out by
// name first. What is left is created by name and set up according to its class.
void WindowRouter::onNewWindow(NewWindowEvent& request) {
    using namespace SkelWindows;
    // A request that comes before the cutscene object exists, or while a cutscene runs, is dropped
    // and not kept for later.
    if (!_game.cutscene || _game.cutscene->isOn()) return;
    WindowManager& windows = _context.windowManager();
    const WindowName name = request.newWindow();

    if (name == CHEAT_WINDOW) return windows.open<CheatWindow>()->init();
    if (name == BUY_ELEVATOR_WINDOW) return _game.elevatorShop->onBuyElevatorButtonClicked();
    if (name == MENU_WINDOW) return openMenu();
    if (name == MY_FRIENDS_WINDOW) return openFriends(request.targetTab);
    if (name == AVATAR_WINDOW) return openAvatar();
    if (name == ACHIEVEMENTS_WINDOW) return openAchievements();
    if (name == SETTINGS_WINDOW) return openSettings();
    if (name == GITF_CODE_WINDOW) return openGiftCode();
    if (name == CASH_SHOP_WINDOW) {
        // The request may be a plain NewWindowEvent, which names no currency; the shop then
        // focuses on the premium one.
        const auto* shop = as<CashShopWindowEvent>(&request);
        return _game.purchases->showCashShopWindow(shop ? shop->currencyTypeToFocusOn() : CurrencyType::PREMIUM);
    }

    // From here on the name alone is enough to create the window. One that matches none of the
    // branches below stays open with no set-up or listener from here.
    Window* window = windows.addWindowAtTop(name);
    if (auto* rate = as<RatePopup>(window)) {
        rate->init(_game.notificationManager->ratePopupLockit());
        // Listening once means that one popup pays its diamond at most once, however often it
        // sends OK.
        rate->addEventListenerOnce(SkelEvents::OK, this, &WindowRouter::onRatePopupOk);
    } else if (auto* marketing = as<MarketingPopup>(window)) {
        marketing->init(_game.notificationManager->marketingPopupType());
        marketing->addEventListenerOnce(SkelEvents::OK, this, &WindowRouter::onMarketingPopupOk);
    } else if (name == TURNON_NOTIFICATIONS_POPUP) {
        window->addEventListenerOnce(SkelEvents::OK, this, &WindowRouter::onTurnOnNotificationsPopupOk);
    }
}

// The window manager listens first, so the window counts as gone by the time the panel's rule runs.
template <class WindowClass>
Ref<WindowClass> WindowRouter::openOverPanel() {
    // The window is handed back without being initialised; each caller does that, since the
    // arguments differ.
    const auto window = _context.windowManager().open<WindowClass>();
    _game.panel->hide();
    window->addEventListener(SkelEvents::WINDOW_DISPOSED, _game.panel.get(), &PanelRules::showTopPanelAfterWindow);
    return window;
}

void WindowRouter::openMenu() {
    const auto menu = _context.windowManager().open<MenuWindow>();
    _game.panel->hide();
    // Requests made from the menu's buttons come back to onNewWindow like those of the top panel,
    // under the same cutscene check.
    serve(*menu);
    menu->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, _game.panel.get(), &PanelRules::show);
    menu->addEventListener(SkelEvents::TRY_TO_LOAD_ONLINE, _game.saver.get(), &GameSaver::onTryToLoadOnline);
}

void WindowRouter::openFriends(int tab) {
    const auto window = openOverPanel<MyFriendsWindow>();
    window->initFriends();
    window->gotoBookmark(tab);
    window->addEventListener(SkelEvents::SAVE_GAME, _game.saver.get(), &GameSaver::save);
}

// The level starts this window and no reference to it comes back, so its end has to be heard
// through the level.
void WindowRouter::openAvatar() {
    _game.level->startAvatarWindow(_context.playerState().nickname, false);
    // Not a once-only listener: the level may pass on the end of another window first, which would
    // use it up. onWindowDisposed takes it off when the avatar window itself has ended.
    _game.level->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &WindowRouter::onWindowDisposed);
    _game.panel->hide();
}

// Avatar and nickname are each optional, and a missing one leaves the stored value alone. An
// avatar without a nickname returns before the save here and relies on the one in
// onWindowDisposed.
void WindowRouter::onChangeAvatar(ChangePlayerAvatarEvent& event) {
    if (event.avatar) _context.playerState().avatar = event.avatar;
    if (!event.nickname) return;
    // The name comes just after the save for the window's end.
    _context.playerState().nickname = *event.nickname;
    _game.saver->save();
}

void WindowRouter::onWindowDisposed(Event& event) {
    const auto* closed = as<WindowDisposedEvent>(&event);
    if (!closed || closed->disposedWindowType() != SkelWindows::AVATAR_WINDOW) return;
    // Must go before the next opening, as openAvatar adds the listener each time.
    _game.level->removeEventListener(SkelEvents::WINDOW_DISPOSED, this, &WindowRouter::onWindowDisposed);
    _game.panel->showGoldTopPanel();
    _game.panel->showTopPanelAfterWindow();
    _game.saver->save();
}

void WindowRouter::openAchievements() {
    const auto window = _context.windowManager().open<AchievementsWindow>();
    _game.panel->hide();
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &WindowRouter::onAchievementWindowDisposed);
    // Requests from this window go to their own handler and not through serve, because the reward
    // window is filled from the achievement detail that sent the request.
    window->addEventListener(SkelEvents::NEW_WINDOW, this, &WindowRouter::onAchievementRewardWindow);
    window->initAchievements(_context.achievementManager().achievements());
}

void WindowRouter::onAchievementWindowDisposed() {
    constexpr platform::Millis AFTER_THE_CLOSE = 10;
    if (auto* window = _context.windowManager().find<AchievementsWindow>()) window->removeListenersOf(this);
    // The panel comes back from the loop 10 ms later, not within the dispose event.
    _context.loop().schedule(AFTER_THE_CLOSE, weakCall(_game.panel.get(), &PanelRules::showTopPanelAfterWindow));
}

void WindowRouter::onAchievementRewardWindow(NewWindowEvent& request) {
    // The listener sits on the achievements window, while target is the part inside it that sent
    // the request. Requests from other parts, or for another window, are ignored.
    auto* detail = as<AchievementDetail>(request.target);
    if (!detail || request.newWindow() != SkelWindows::ACHIEVEMENT_REWARD_WINDOW) return;
    const auto window = _context.windowManager().open<AchievementRewardWindow>();
    window->init(detail->chosenAchi, detail->achiData, detail->bonuses, detail->feedName, detail->feedDescription);
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &WindowRouter::onAchievementRewardWindowDisposed);
    // The panel and the currencies follow this window while it is open;
    // onAchievementRewardWindowDisposed takes both off again, so a listener added here needs its
    // removal there.
    _game.panel->listenTo(*window);
    _game.currencies->listenTo(*window);
}

void WindowRouter::onAchievementRewardWindowDisposed(Event& event) {
    event.currentTarget->removeListenersOf(_game.panel);
    event.currentTarget->removeListenersOf(_game.currencies);
    // Brings the slot of the achievement just dealt with up to date, if the list is still open.
    if (auto* list = _context.windowManager().find<AchievementsWindow>()) list->refreshChosenSlot();
    // The list is still under it: nothing closes the list before the rewards have landed.
    _game.panel->hide();
}

void WindowRouter::openSettings() {
    using Events = SkelEvents;
    const auto window = openOverPanel<SettingsWindow>();
    const SoundManager& sound = _context.soundManager();
    window->init(sound.getSaveSoundEnabled(), sound.getSaveMusicEnabled(), _game.notificationManager->enabled(),
                 _context.playerState().language());
    // All six switches share onSwitch, which tells them apart by type. A type added here needs a
    // branch there, or it lands in the last one and turns notifications off.
    for (const EventType type : {Events::SOUND_ON, Events::SOUND_OFF, Events::MUSIC_ON, Events::MUSIC_OFF,
                                 Events::NOTIFICATIONS_ON, Events::NOTIFICATIONS_OFF}) {
        window->addEventListener(type, this, &WindowRouter::onSwitch);
    }
    window->addEventListener(Events::TRY_TO_LOAD_ONLINE, _game.saver.get(), &GameSaver::onTryToLoadOnline);
}

void WindowRouter::onSwitch(Event& event) {
    using Events = SkelEvents;
    SoundManager& sound = _context.soundManager();
    NotificationManager& notifications = *_game.notificationManager;
    const EventType type = event.type;
    if (type == Events::SOUND_ON || type == Events::SOUND_OFF) {
        sound.setSoundEnabled(type == Events::SOUND_ON);
    } else if (type == Events::MUSIC_ON || type == Events::MUSIC_OFF) {
        sound.setMusicEnabled(type == Events::MUSIC_ON);
    } else {
        notifications.setEnabled(type == Events::NOTIFICATIONS_ON);
    }
    // The window is redrawn from the stored settings and not from the event, so it shows what the
    // managers actually hold after the change.
    sender<SettingsWindow>(event).refreshData(sound.getSaveSoundEnabled(), sound.getSaveMusicEnabled(),
                                              notifications.enabled(), _context.playerState().language());
}

void WindowRouter::openGiftCode() {
    const auto window = openOverPanel<GiftCodeWindow>();
    window->addEventListener(SkelEvents::GIFT_CODE, this, &WindowRouter::onGiftCode);
    window->init(_game.giftCodeManager->getLeftTime());
}

void WindowRouter::onGiftCode(GiftCodeEvent& event) {
    // Reported before the check, so unknown and already used codes count as attempts too.
    reportGiftFloor(_context, ZentraStatisticsEvents::BUY_ATTEMPT);
    const auto checked = _game.giftCodeManager->checkCode(event.code());
    WindowManager& windows = _context.windowManager();
    if (checked.result == GiftCodeResult::WRONG_ID) windows.open<WarningPopup>()->init(text::GiftCodeUnknown);
    if (checked.result == GiftCodeResult::ALREADY_HAVE) windows.open<WarningPopup>()->init(text::AlreadyHave);
    // After a warning the code window is left open, and the player can enter another code.
    if (checked.result != GiftCodeResult::OK) return;

    // Clears the code window, and whatever else is open, before the reward comes up.
    windows.removeAll();
    const auto reward = windows.open<GiftCodeRewardWindow>();
    reward->init(checked.id, checked.idFeed);
    // The floor is not built yet: that waits until the reward window sends its own GIFT_CODE
    // event.
    reward->addEventListenerOnce(SkelEvents::GIFT_CODE, this, &WindowRouter::onGiftCodeRewardWindowClosed);
}

void WindowRouter::onGiftCodeRewardWindowClosed(GiftCodeEvent& event) {
    // Unlike the text typed into the code window, the code in this event has to be a number, as it
    // selects the floor to build.
    _game.level->buildPromotionFloor(cut(platform::parseNumber(event.code()).value()));
    reportGiftFloor(_context, ZentraStatisticsEvents::BUY_SUCCESS);
}

void WindowRouter::onRatePopupOk(Event& event) {
    // Set on the tap of OK, before the store page opens; nothing here learns whether a rating was
    // given.
    _context.playerState().hasRatedTheGame = true;
    rewardVisit(*sender<RatePopup>(event).getCurrency(), "RatePopupOk", _context.appstoreLink());
}

void WindowRouter::onMarketingPopupOk(Event& event) {
    auto& popup = sender<MarketingPopup>(event);
    rewardVisit(*popup.getCurrency(), StatisticSource::MARKETING_POPUP, popup.url());
}

void WindowRouter::onTurnOnNotificationsPopupOk() {
    _game.notificationManager->setEnabled(true);
}

// The payment is one premium unit, given before the link opens and whatever happens there. The
// diamond's global position goes along with the change, so the popup's picture must still be in
// place when this runs.
void WindowRouter::rewardVisit(const DisplayObject& diamond, std::string_view source, const std::string& url) {
    _game.currencies->change(CurrencyType::PREMIUM, 1, source, Point{diamond.globalX(), diamond.globalY()});
    _context.platform().host->openUrl(url);
    _context.zentraIntegrationManager().report(ZentraStatisticsEvents::SYS, url);
}

}  // namespace skv
