#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "enums/Prelude.h"
#include "vantor/events/EventDispatcher.h"

namespace platform {
class Loop;
class Random;
class Stage;
class UrlMonitor;
struct Platform;
}  // namespace platform

namespace vantor {
class Vantor;
}

namespace skv {

class AchievementManager;
class Animations;
class CheatManager;
class Content;
class ContentUpdater;
class CurrencyManager;
class FacebookManager;
class FriendManager;
class HttpConnector;
class IImageManager;
class Keepling;
class KeeplingFactory;
class Language;
class Layers;
class MobileStatisticsManager;
class PlayerState;
class PromotionManager;
class PurchaseManager;
class SaveManager;
class SoundManager;
class TutorialState;
class WindowFactory;
class WindowManager;
class ZentraIntegrationManager;
enum class DeviceType;
enum class GameMode;

// The size of the visible design area, whose corner is (0, 0).
struct ScreenBounds {
    double width = 0;
    double height = 0;
};

// How every component reaches the services, the screen's geometry and the state that all share.
// It sends COMPLETE, LANGUAGE_CHANGED and FRIEND_ADDED. Asking for a service before it is made throws.
class IContext : public EventDispatcher {
public:
    // Sent when the game is about to be rebuilt: game timers stop and text inputs go.
    static constexpr EventType RELOAD = "RELOAD";
    // Sent before the save on leaving. Whoever holds a credit that an animation has yet to deliver pays it now.
    static constexpr EventType PAY_OUT = "PAY_OUT";

    static constexpr double DESIGN_WIDTH = 640;
    static constexpr double HOUSE_HEIGHT = 1150;
    static constexpr double TILE_SIZE = 192;
    static constexpr double GROUND_LEVEL = 913;
    // Above this the level resists dragging and springs back.
    static constexpr double ELASTIC_POINT = HOUSE_HEIGHT * 0.45;
    // A touch that moves this far is a drag.
    static constexpr double MOVE_OFFSET = 50;

    platform::Platform& platform() const { return _platform; }
    platform::Loop& loop() const;
    platform::Random& random() const;
    platform::Stage& stage() const;
    // Wall-clock milliseconds since the epoch.
    std::int64_t now() const;
    // Wall-clock seconds since the epoch, rounded.
    std::int64_t getTimeStamp() const;

    Vantor& engine() const { return *_engine; }
    IImageManager& imageManager() const { return *_imageManager; }
    Animations& animations() const { return *_animations; }
    SoundManager& soundManager() const { return *_soundManager; }
    Layers& layers() const { return *_layers; }
    WindowFactory& windowFactory() const { return *_windowFactory; }
    WindowManager& windowManager() const { return *_windowManager; }
    Content& content() const { return *_content; }
    ContentUpdater& contentUpdater() const { return *_contentUpdater; }
    Language& language() const { return *_languageManager; }
    Language& english() const { return *_english; }
    HttpConnector& http() const { return *_httpConnector; }
    SaveManager& saveManager() const { return *_saveManager; }
    PlayerState& playerState() const { return *_playerState; }
    // Holds the flags of the tutorials and guided promotions.
    TutorialState& tutorialState() const { return *_tutorialState; }
    CurrencyManager& currencyManager() const { return *_currencyManager; }
    KeeplingFactory& keeplingFactory() const { return *_keeplingFactory; }
    AchievementManager& achievementManager() const { return *_achievementManager; }
    FriendManager& friendManager() const { return *_friendManager; }
    FacebookManager& facebookManager() const { return *_facebookManager; }
    PurchaseManager& purchaseManager() const { return *_purchaseManager; }
    PromotionManager& promotionManager() const { return *_promotionManager; }
    CheatManager& cheatManager() const { return *_cheatManager; }
    MobileStatisticsManager& statistics() const { return *_statistics; }
    ZentraIntegrationManager& zentraIntegrationManager() const { return *_zentraIntegrationManager; }

    void setTutorialState(const Ref<TutorialState>& state) { _tutorialState = state; }
    void setCurrencyManager(const Ref<CurrencyManager>& currencies) { _currencyManager = currencies; }
    void setPromotionManager(const Ref<PromotionManager>& manager) { _promotionManager = manager; }
    void setZentraIntegrationManager(const Ref<ZentraIntegrationManager>& manager) {
        _zentraIntegrationManager = manager;
    }

    virtual double viewportWidth() const = 0;
    virtual double viewportHeight() const = 0;
    virtual ScreenBounds bounds() const = 0;
    double scale() const;
    // The x at which the design column starts on a wider screen.
    double offset() const;
    // The height of the backdrop below the lowest floor.
    double END_HEIGHT() const;
    double distanceWhenSoundIsSielent() const;
    double moveOffsetScale() const;

    virtual DeviceType deviceType() const = 0;
    virtual bool isAndroidDevice() const = 0;
    virtual bool isAmazonBuild() const = 0;
    virtual bool isKindleHD() const = 0;
    virtual bool isKindleFireSDWithSeriousContextIssues() const = 0;
    virtual std::string texturesPath() const = 0;
    virtual std::string soundsPath() const = 0;
    virtual std::string applicationId() const = 0;
    virtual std::string appstoreLink() const = 0;
    virtual std::optional<std::string> getConfigParam(std::string_view key) const = 0;

    virtual platform::UrlMonitor& internetConnectionMonitor() const = 0;
    virtual bool hasInternetConnection(bool showPopup = true) = 0;

    virtual std::string languageName() const = 0;
    virtual void setupLanguage() = 0;
    virtual void changeLanguage(std::string_view code, bool fromSystem = false) = 0;

    bool tutorial = true;
    GameMode gameMode{};
    bool gameStarted = false;
    int floorsCount = 1;
    double currentScreenY = 0;
    int numberOfFreeKeeplings = 0;
    Ref<Keepling> nextInstantKeepling;
    int residentialWindowCounter = 0;
    int productionWindowCounter = 0;
    bool allowShowGold = true;
    // How often the game has come back from the background.
    int reactivations = 0;
    // While it is set, the back key belongs to a text input.
    bool softKeyboardOnScreen = false;
    // A login or logout begun with a social-network button awaits its answer.
    bool partnerLoginInProgress = false;

protected:
    explicit IContext(platform::Platform& platform) : _platform(platform) {}

    platform::Platform& _platform;
    Ref<Vantor> _engine;
    Ref<IImageManager> _imageManager;
    Ref<Animations> _animations;
    Ref<SoundManager> _soundManager;
    Ref<Layers> _layers;
    Ref<WindowFactory> _windowFactory;
    Ref<WindowManager> _windowManager;
    Ref<Content> _content;
    Ref<ContentUpdater> _contentUpdater;
    Ref<Language> _languageManager;
    Ref<Language> _english;
    Ref<HttpConnector> _httpConnector;
    Ref<SaveManager> _saveManager;
    Ref<PlayerState> _playerState;
    Ref<TutorialState> _tutorialState;
    Ref<CurrencyManager> _currencyManager;
    Ref<KeeplingFactory> _keeplingFactory;
    Ref<AchievementManager> _achievementManager;
    Ref<FriendManager> _friendManager;
    Ref<FacebookManager> _facebookManager;
    Ref<PurchaseManager> _purchaseManager;
    Ref<PromotionManager> _promotionManager;
    Ref<CheatManager> _cheatManager;
    Ref<MobileStatisticsManager> _statistics;
    Ref<ZentraIntegrationManager> _zentraIntegrationManager;
};

}  // namespace skv
