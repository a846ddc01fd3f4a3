#pragma once

#include <deque>

#include "app/Game.h"

namespace skv {

// Loads the game. Each stage is started by the notice that ends the one before: the context, the big atlases, five
// steps that build the scene a frame at a time, the loading bar and, on a first run, the intro.
class StartUp : public GameConcern {
public:
    using GameConcern::GameConcern;

    void begin();
    // The main loop's work until loading has completed.
    void initManagement(double elapsedMillis);
    bool inited() const { return _inited; }

private:
    using Step = void (StartUp::*)();

    // Runs a stage, unless an earlier one has failed.
    void run(Step stage);
    template <Step STAGE>
    void stage() {
        run(STAGE);
    }

    void onContextCreated();
    void onBigLoaded();
    void initAfterLandingPage();
    void eventContinueInit();

    void createLevel();
    void initLevel();
    void createAndInitTunnel();
    void createAndInitGUI();
    void finalInitializationSteps();
    void addLayers();
    void onLevelReady();

    void continueLoading();
    void onProgressCompleted();
    void onProgressCompletedTutorial();
    // Tells that the save could not be read and was kept aside, and starts the first run once that is closed.
    void tellOfDamagedSave();
    void onIntroComplete();
    void onIntroRemoved();
    void loadCompleted();

    std::deque<Step> _initializationQueue;
    bool _failed = false;
    bool _finishing = false;
    bool _inited = false;
    bool _toldOfDamagedSave = false;
};

}  // namespace skv
