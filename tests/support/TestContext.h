#pragma once

#include <stdexcept>

#include "assets/ImageManager.h"
#include "assets/SoundManager.h"
#include "context/IContext.h"
#include "enums/DeviceType.h"
#include "enums/GameMode.h"
#include "lang/Language.h"
#include "support/TestPlatform.h"
#include "ui/Layers.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"

namespace test {

// A context with the real engine, pictures, sound, texts, layers and window stack, and no game.
// It ticks them every frame, and starts outside the tutorial with the big atlases loaded.
class TestContext : public skv::IContext {
public:
    explicit TestContext(TestPlatform& platform) : IContext(platform) {
        using namespace skv;
        tutorial = false;
        gameMode = GameMode::STANDARD_MODE;
        _engine = makeRef<Vantor>(platform);
        platform.turn();
        _engine->setStageSize(640, 960);
        _languageManager = _english = makeRef<Language>(*platform.files, "EN_EN");
        _imageManager = makeRef<ImageManager>(*this);
        _soundManager = makeRef<SoundManager>(*this);
        _soundManager->setSoundEnabled(true);
        _statistics = makeRef<MobileStatisticsManager>(platform, "http://127.0.0.1:8735/", EventStatisticParameters{});
        _layers = makeRef<Layers>(*this);
        _windowFactory = makeRef<WindowFactory>(*this);
        _windowManager = makeRef<WindowManager>(*this);
        _engine->mainLoop = [this] {
            _imageManager->tick();
            _layers->tick();
            _windowManager->tick(1000.0 / 60);
        };
        _imageManager->loadBigAssets();
    }

    double viewportWidth() const override { return 640; }
    double viewportHeight() const override { return 960; }
    skv::ScreenBounds bounds() const override { return {640, 960}; }
    skv::DeviceType deviceType() const override { return device; }
    bool isAndroidDevice() const override { return false; }
    bool isAmazonBuild() const override { return false; }
    bool isKindleHD() const override { return false; }
    bool isKindleFireSDWithSeriousContextIssues() const override { return false; }
    std::string texturesPath() const override { return "textures_pc"; }
    std::string soundsPath() const override { return "sounds_mobile_wav/"; }
    std::string applicationId() const override { return "test"; }
    std::string appstoreLink() const override { return {}; }
    std::optional<std::string> getConfigParam(std::string_view) const override { return {}; }
    platform::UrlMonitor& internetConnectionMonitor() const override {
        throw std::logic_error("no connection monitor");
    }
    bool hasInternetConnection(bool) override { return false; }
    std::string languageName() const override { return _languageManager->languageId(); }
    void setupLanguage() override {}
    void changeLanguage(std::string_view code, bool) override {
        _languageManager = vantor::makeRef<skv::Language>(*_platform.files, code);
    }

    skv::DeviceType device = skv::DeviceType::UNKNOWN;
};

}  // namespace test
