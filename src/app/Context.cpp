/*
 * Builds the game's services and ties them together in stages. `initContext` makes the engine and
 * waits for its COMPLETE event; `onEngineReady` then sets up the fonts and enters `continueInit`,
 * which makes the other services, loads the player's state and dispatches the context's own
 * COMPLETE. `initStatsManager` belongs after that, as it reads the player's state and the
 * connector.
 */
#include "app/Context.h"

#include "animation/Animations.h"
#include "app/StartFailure.h"
#include "assets/ImageManager.h"
#include "assets/SoundManager.h"
#include "context/DeviceInfo.h"
#include "data/content/Content.h"
#include "data/net/ContentUpdater.h"
#include "data/net/HttpConnector.h"
#include "data/records/PlayerState.h"
#include "data/save/SaveManager.h"
#include "enums/GameMode.h"
#include "enums/LanguageType.h"
#include "lang/Language.h"
#include "meta/AchievementManager.h"
#include "platform/Device.h"
#include "platform/Digest.h"
#include "platform/Platform.h"
#include "platform/UrlMonitor.h"
#include "popups/RegisterWindows.h"
#include "popups/system/SystemPrompts.h"
#include "presentation/CheatManager.h"
#include "residents/KeeplingFactory.h"
#include "shop/PurchaseManager.h"
#include "social/FacebookManager.h"
#include "social/FriendManager.h"
#include "ui/Layers.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"
#include "vantor/text/FontManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {

Context::Context(platform::Platform& platform, Config config)
    : IContext(platform),
      _config(std::move(config)),
      _deviceType(DeviceInfo::deviceType(platform.device->operatingSystem)) {}

Context::~Context() = default;

void Context::initContext() {
    // The file name is appended to the setting as it stands, so the address has to end with a
    // slash.
    _monitor = std::make_unique<platform::UrlMonitor>(
        loop(), *_platform.http, setting(Config::STATIC_ADDRESS) + "get_current_content_version.php");
    _monitor->start();
    _engine = makeRef<Vantor>(_platform);
    _engine->addEventListenerOnce(Event::COMPLETE, this, &Context::onEngineReady);
    // `continueInit` uses this manager, both in its new-game callback and in its last line, so it
    // must exist before that stage runs.
    _zentraIntegrationManager = makeRef<ZentraIntegrationManager>(*this);
    _cheatManager = makeRef<CheatManager>(*this);
}

void Context::onEngineReady() {
    std::vector<std::string> drawnAtRunTime;
    // Gathers the languages that use the system font, so that the font manager knows them before
    // any later service is made.
    for (const std::string_view code : LanguageType::ALL) {
        if (LanguageType::shouldUseSystemFont(code)) drawnAtRunTime.emplace_back(code);
    }
    _engine->fonts().setCustomLanguages(drawnAtRunTime);
    logInfo("try to show landing");
    runOrFail(*_platform.host, [this] { continueInit(); });
}

// The order matters: each service may use those made before it.
void Context::continueInit() {
    _imageManager = makeRef<ImageManager>(*this);
    _windowFactory = makeRef<WindowFactory>(*this);
    registerWindows(*_windowFactory);
    _windowManager = makeRef<WindowManager>(*this);
    // Made ahead of the content updater and the HTTP connector, which both take it in their
    // constructors.
    _prompts = makeRef<SystemPrompts>(*this);
    _soundManager = makeRef<SoundManager>(*this);
    _soundManager->holdAllSounds();
    _purchaseManager = makeRef<PurchaseManager>(*this);
    _engine->setProfiler(true);
    _layers = makeRef<Layers>(*this);

    _content = makeRef<Content>(_platform);
    _keeplingFactory = makeRef<KeeplingFactory>(*this);
    _keeplingFactory->init();
    _contentUpdater = makeRef<ContentUpdater>(*this, _prompts);
    _contentUpdater->checkForContent();
    // The updater names the file that the content is read from, so its check has to come first.
    _content->init(_contentUpdater->getFile());

    _facebookManager = makeRef<FacebookManager>(*this);
    _httpConnector = makeRef<HttpConnector>(*this, _prompts);
    _animations = makeRef<Animations>();
    _currencyManager = makeRef<CurrencyManager>();
    _friendManager = makeRef<FriendManager>(*this);
    // Listening starts before the save is loaded, because loading may add friends through
    // `onFakeFriend`, and an event raised then is passed on too.
    _friendManager->addEventListener(SkelEvents::FRIEND_ADDED, this, &Context::friendAdded);
    _achievementManager = makeRef<AchievementManager>(*this);

    _saveManager = makeRef<SaveManager>(*this);
    _english = makeRef<Language>(*_platform.files, LanguageType::EN_EN);
    // `_playerState` is assigned only when `load` returns. A callback that runs during the load
    // must do without it, and these two use only managers made earlier.
    _playerState = _saveManager->load(
        {.onNewGame = [this] { _zentraIntegrationManager->report(ZentraStatisticsEvents::SPENT_DOLLARS, "0"); },
         .onFakeFriend = [this](FriendState& fake) { _friendManager->addLoadedFriend(fake); }});
    setupLanguage();
    _tutorialState = _playerState->tutorialState;
    // The friend manager had to exist for the load, so it is given the player's state afterwards.
    _friendManager->setPlayerState(_playerState);

    gameMode = GameMode::STANDARD_MODE;
    // The device id comes out of the loaded save, so communication cannot start any earlier.
    _httpConnector->startServerCommunication(setting(Config::SERVER_ADDRESS), _playerState->deviceId);
    _purchaseManager->init();
    // Whoever listens for this finds the services above made and the player's state, language and
    // tutorial state in place.
    dispatch(Event::COMPLETE);
    _zentraIntegrationManager->disableXpromo(1);
}

// Repeats the friend manager's event as the context's own, so a listener can attach to the context
// without needing that manager.
void Context::friendAdded() {
    dispatch(SkelEvents::FRIEND_ADDED);
}

void Context::initStatsManager() {
    // The id is derived from the device id only when the player's state has none; one that is
    // already there stays, even if the device id differs.
    if (_playerState->player_id.empty()) _playerState->player_id = platform::md5Hex(_httpConnector->deviceID());
    // A setting that is not a number gives 0. The result serves as both the game id and the
    // instance id.
    const int gameId = cut(platform::parseNumber(setting(Config::GAME_ID)).value_or(0));
    _statistics =
        makeRef<MobileStatisticsManager>(_platform, setting(Config::STATISTICS_HOST),
                                         EventStatisticParameters{.partner_code = "AP",
                                                                  .portal_code = isAndroidDevice() ? "GP" : "IC",
                                                                  .game_id = gameId,
                                                                  .instance_id = gameId,
                                                                  .partner_player_id = _playerState->player_id,
                                                                  .game_name = "skelvane",
                                                                  .session_id = newSessionId()});
}

std::string Context::newSessionId() const {
    // The time stamp makes sessions begun at different times on one device differ, and the device
    // id separates devices that start at the same time.
    return platform::md5Hex(concat(getTimeStamp(), _httpConnector->deviceID()));
}

// The checks let this run before `initContext` has made the monitor and the engine. Both are shut
// down before the base class does its part.
void Context::destroy() {
    if (_monitor) _monitor->stop();
    if (_engine) _engine->destroy();
    IContext::destroy();
}

}  // namespace skv
