/*
 * Wires the level's events to the bottom controls and the controls' events back to the level.
 * Elevator rides, training and cutscenes each have handlers for entering and for leaving, and the
 * leaving ones must give back what the entering ones took: touch, the currency panel, speed-up or
 * promotions. The wiring binds directly to the level and the GUI of that moment, so both must
 * exist before connect() runs.
 */
#include "app/LevelControls.h"

#include "app/PanelRules.h"
#include "data/records/TutorialState.h"
#include "elevators/Elevator.h"
#include "enums/GameMode.h"
#include "events/CutsceneEvent.h"
#include "hud/GUI.h"
#include "meta/NotificationManager.h"
#include "popups/experts/CelebrityConfirmationWindow.h"
#include "presentation/Cutscene.h"
#include "residents/Celebrity.h"
#include "residents/CelebrityFloorManager.h"
#include "shelter/Level.h"
#include "shop/PromotionManager.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void LevelControls::connect() {
    using Events = SkelEvents;
    Level& level = *_game.level;
    GUI* gui = _game.gui;
    level.addEventListener(Events::KEEPLING_LEFT, this, &LevelControls::showCallButton);
    level.addEventListener(Events::KEEPLING_IN_QUEUE, this, &LevelControls::showCallButton);
    level.addEventListener(Events::KEEPLING_ON_FLOOR, this, &LevelControls::onKeeplingOnFloor);
    level.addEventListener(Events::START_BUILDING_FLOOR, this, &LevelControls::onFloorBuilt);
    level.addEventListener(Events::ELEVATOR_MODE, this, &LevelControls::onElevatorMode);
    level.addEventListener(Events::ELEVATOR_UP, gui, &GUI::elevatorUp);
    level.addEventListener(Events::ELEVATOR_DOWN, gui, &GUI::elevatorDown);
    level.addEventListener(Events::MOVE_IN_PREMIUM_KEPL_FROM_QUEUE, gui, &GUI::onMoveInPremiumKeplFromQueue);
    level.addEventListener(Events::START_TRAINING_MODE, this, &LevelControls::onStartTrainingMode);
    level.addEventListener(Events::KEEPLING_TO_TRAIN_CHOSEN, gui, &GUI::onKeeplingToTrainChosen);
    level.addEventListener(Events::TRAINING_FINISHED, this, &LevelControls::onFinishTrainingMode);
    level.addEventListener(Events::CUTSCENE_ON, this, &LevelControls::onCutsceneOn);
    level.addEventListener(Events::CUTSCENE_OFF, this, &LevelControls::onCutsceneOff);

    gui->addEventListener(Events::ELEVATOR_BUTTON_PRESSED, this, &LevelControls::onElevatorButton);
    gui->addEventListener(Events::ELEVATOR_BUTTON_RELEASED, this, &LevelControls::onElevatorButton);
    gui->addEventListener(Events::ELEVATOR_MODE_OFF, this, &LevelControls::onElevatorModeOff);
    gui->addEventListener(Events::ELEVATOR_ACTION_BUTTON_CLICKED, this, &LevelControls::onElevatorActionButtonClicked);
    gui->addEventListener(Events::TRAINING_ABANDONED, this, &LevelControls::onCancelTrainingMode);
}

// Serves both a keepling leaving and one joining the queue: the marker is worked out afresh from
// the queue, so it needs no count of its own and goes out when the last one has left.
void LevelControls::showCallButton() {
    _game.gui->setShowElevatorActionMarker(!_game.level->queueEmpty());
}

void LevelControls::onKeeplingOnFloor() {
    // The passenger of a cancelled ride may step out when the player has gone on to something else.
    if (_context.gameMode != GameMode::TUNNEL_MODE) {
        _game.gui->standardMode(_game.level->queueEmpty());
    }
    // Outside the condition, because onElevatorMode() switched touch off and the level needs it
    // back whatever the player is doing by now.
    _game.level->enableTouch();
}

void LevelControls::onFloorBuilt() {
    _game.notificationManager->onFloorBuilt(count(*_game.level->floors()));
}

void LevelControls::onElevatorMode() {
    _game.level->disableTouch();
    _game.gui->elevatorMode();
}

void LevelControls::onElevatorButton(Event& event) {
    // One handler serves both button events, so a type other than the pressed one counts as a
    // release.
    _game.level->elevatorButtonState(event.type == SkelEvents::ELEVATOR_BUTTON_PRESSED);
}

void LevelControls::onElevatorModeOff() {
    _game.level->elevatorModeOff();
    // The player can end the mode before the passenger steps out, so touch returns here without
    // waiting for onKeeplingOnFloor().
    _game.level->enableTouch();
}

void LevelControls::onElevatorActionButtonClicked() {
    // With a keepling inside, the click does nothing, so a ride under way is not called back to
    // the ground.
    if (!_game.level->getElevator()->keeplingInside()) _game.level->callElevatorOnGround();
}

void LevelControls::onStartTrainingMode() {
    _game.gui->startTrainingMode();
    _game.panel->hide();
    // Stays off until the training is finished or its cancelling is confirmed; both of those
    // handlers switch it on again.
    _game.level->disableSpeedUp();
}

void LevelControls::onFinishTrainingMode() {
    _game.gui->standardMode(_game.level->queueEmpty());
    _game.panel->showGoldTopPanel();
    _game.level->enableSpeedUp();
}

void LevelControls::onCancelTrainingMode() {
    // Needs a training under way, since the window shows the avatar of the expert being trained.
    Celebrity* expert = _game.level->getCelebrityFloorManager()->getTrainingCelebrity();
    const auto window = _context.windowManager().open<CelebrityConfirmationWindow>();
    expert->avatar()->setVisible(true);
    window->init(text::CancelTrainingQuestion, *expert->avatar());
    // Only OK is listened for: if the window closes in another way, the training simply goes on.
    window->addEventListenerOnce(SkelEvents::OK, this, &LevelControls::onConfirmCancelTrainingMode);
}

void LevelControls::onConfirmCancelTrainingMode() {
    _game.gui->standardMode(_game.level->queueEmpty());
    _game.level->cancelTrainingMode();
    _game.panel->showGoldTopPanel();
    _game.level->enableSpeedUp();
}

void LevelControls::onCutsceneOn(CutsceneEvent& event) {
    _game.cutscene->startCutscene(event.gap(), event.pos(), event.time());
    // Held until openBars() resumes them, so a cutscene that starts must also be ended through
    // there.
    _context.promotionManager().holdShowingPromotions();
}

void LevelControls::onCutsceneOff(Event& event) {
    // The event may be a plain one without a callback; the cast then gives null and the bars open
    // with nothing to run afterwards.
    const auto* scene = as<CutsceneEvent>(&event);
    openBars(scene ? scene->callback() : nullptr, Cutscene::DEFAULT_SECONDS);
}

void LevelControls::openBars(std::function<void()> callback, double seconds) {
    _game.cutscene->finishCutscene(std::move(callback), seconds);
    // Promotions come back without a tutorial, or in one whose basic part is completed. During the
    // basic part they stay held even though the bars open.
    if (!_context.tutorial || _context.tutorialState().tutorialBasicCompleted) {
        _context.promotionManager().resumeShowingPromotions();
    }
}

}  // namespace skv
