#pragma once

#include <cstdint>

#include "app/AndroidFrameRate.h"
#include "app/Game.h"
#include "vantor/events/ResizeEvent.h"

namespace skv {

// The running application: the main loop, going to the background and coming back, the back key and leaving.
class Lifecycle : public GameConcern {
public:
    explicit Lifecycle(Game& game) : GameConcern(game), _androidFrameRate(game.context.stage()) {}

    // In the order in which the start-up calls them.
    void followScreenSize();
    void watchHost();
    void startMainLoop();
    // The next frame's time step counts from now.
    void restartFrameClock();
    void onLoaded();

private:
    void enterFrame();
    void activate();
    void countPlaySession();
    void onDeactivate();
    void deactivate();
    void onBackKey();
    void askToExit();
    void onExitConfirmedFromBackButton();
    void onResize(ResizeEvent& event);
    void onLanguageChanged();

    AndroidFrameRate _androidFrameRate;
    platform::Millis _lastTime = 0;
    // In seconds since the epoch; 0 until the first deactivation.
    std::int64_t _deactivateTime = 0;
};

}  // namespace skv
