#pragma once

#include <functional>

#include "app/Game.h"

namespace skv {

class CutsceneEvent;

// Keeps the level, the bottom controls and the cutscene bars in step with one another.
class LevelControls : public GameConcern {
public:
    using GameConcern::GameConcern;

    void connect();
    void openBars(std::function<void()> callback, double seconds);

private:
    void showCallButton();
    void onKeeplingOnFloor();
    void onFloorBuilt();

    void onElevatorMode();
    void onElevatorButton(Event& event);
    void onElevatorModeOff();
    void onElevatorActionButtonClicked();

    void onStartTrainingMode();
    void onFinishTrainingMode();
    void onCancelTrainingMode();
    void onConfirmCancelTrainingMode();

    void onCutsceneOn(CutsceneEvent& event);
    void onCutsceneOff(Event& event);
};

}  // namespace skv
