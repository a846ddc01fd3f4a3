#pragma once

#include "assets/ImageManager.h"
#include "assets/SoundManager.h"
#include "enums/GameMode.h"
#include "support/BareContext.h"
#include "support/TestPlatform.h"
#include "ui/Layers.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"

namespace test {

// A context with the real engine, pictures, sound, texts, layers and window stack, and no game.
// It ticks them every frame, and starts outside the tutorial with the big atlases loaded.
class TestContext : public BareContext {
public:
    explicit TestContext(TestPlatform& platform) : BareContext(platform) {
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
};

}  // namespace test
