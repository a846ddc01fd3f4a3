/*
 * Guides the player through the first training, from the expert's floor to the trained worker. The
 * steps follow the manager of the trainings, which knows the chosen floor and reports when
 * training mode, the effect and the training itself begin or end. Between these events the steps
 * look for windows by type, so a step that opens one must not complete before it is there.
 */
#include <memory>

#include "elevators/Elevator.h"
#include "popups/experts/CelebrityReadyToTrainWindow.h"
#include "popups/experts/ChooseKeeplingToTrainWindow.h"
#include "residents/Celebrity.h"
#include "residents/CelebrityFloorManager.h"
#include "residents/TrainingFx.h"
#include "shelter/Level.h"
#include "shelter/floors/CelebrityFloor.h"
#include "shelter/production/ProductionFloor.h"
#include "tutorial/Moves.h"
#include "tutorial/features/FeatureTutorials.h"
#include "vantor/Vantor.h"

namespace skv {

using namespace moves;

namespace {

// In pixels per tick: the player is waiting for him.
constexpr double BRISK_WALK = 4;

CelebrityFloor& expertFloor(State& step) {
    return *step.level().getCelebrityFloor(0);
}

CelebrityFloorManager& trainings(State& step) {
    return *step.level().getCelebrityFloorManager();
}

void showExpert(State& step) {
    step.context().engine().setTutorialMode();
    holdShelter(step);
    step.level().gotoFloor(expertFloor(step));
    step.say();
}

void callExpert(State& step) {
    // Set before the floor can be tapped, so that he walks at this speed from the start.
    expertFloor(step).celebrity()->setSpeed(BRISK_WALK);
    step.talk();
    reach(step, expertFloor(step), [&step] {
        pointAtFloor(step, expertFloor(step));
        step.completeOn(trainings(step), SkelEvents::START_TRAINING_MODE);
    });
}

// The elevator stays lit until the training begins. The step is over once the window has been closed and somebody has
// got into the elevator, in either order.
void sendExpertOff(State& step) {
    Elevator& elevator = *step.level().getElevator();
    auto& window = *step.windows().find<CelebrityReadyToTrainWindow>();
    // Both handlers get a copy of note but must count down the same number, 2 to 1 to 0. A plain
    // int caught by value would be counted separately in each, and neither would reach 0.
    const auto waitingFor = std::make_shared<int>(2);
    const auto note = [&step, waitingFor] {
        if (--*waitingFor == 0) step.complete();
    };
    step.on(elevator, SkelEvents::KEEPLING_IN_ELEVATOR, note);
    // Lit directly and not through the step, because it has to outlast it: watchTraining greys it
    // out two steps later.
    elevator.highlight();
    step.windows().setType(WindowDisplayType::SHOW_ALL);
    step.talk();
    window.highlightAll();
    step.pointAt(*window.getOkButton(), {0, 50}, ArrowSide::LEFT);

    step.on(window, SkelEvents::WINDOW_DISPOSED, [&step, note] {
        step.hideArrow();
        note();
    });
}

void chooseFloor(State& step) {
    // The manager counts floors from 1 and the list from 0, so floor 5 is read at index 4.
    Floor& floor = *step.level().floors()->at(trainings(step).floor() - 1);
    step.talk();
    reach(step, floor, [&] {
        step.light(floor);
        step.pointAtSpot(floor, {floor.x() + 500, floor.y() + 100}, ArrowSide::LEFT, LayerId::ULTIMATE_TOP);
        // Other windows may be added first, so each addition is checked. The next step uses this
        // window without looking again whether it is open.
        step.onEach(step.windows(), SkelEvents::WINDOW_ADDED, [&step](Event&) {
            if (step.windows().find<ChooseKeeplingToTrainWindow>()) step.complete();
        });
    });
}

// Not a step of its own but the second half of train, which starts it when the effect begins and
// leaves the completion to it.
void watchTraining(State& step) {
    step.level().getElevator()->greyOut();
    trainings(step).getTrainingFx()->hightLight();
    step.on(trainings(step), SkelEvents::TRAINING_FINISHED, [&step] {
        for (Floor* floor : *step.level().floors()) {
            if (as<ProductionFloor>(floor)) floor->greyOutAll();
        }
        step.complete();
    });
}

void train(State& step) {
    auto& window = *step.windows().find<ChooseKeeplingToTrainWindow>();
    step.talk().setY(step.context().bounds().height - 280);
    whenFilled(step, window, [&] {
        SkelButton& button = *window.getTrainButton();
        step.lightAll(button);
        step.pointAt(button, {0, 50}, ArrowSide::LEFT);
        // The tap only clears the arrow and the light. The step goes on until the training has
        // finished.
        step.on(button, SkelEvents::TOUCH_FAP, [&step, &button] {
            button.greyOutAll();
            step.hideArrow();
        });
    });
    step.on(trainings(step), SkelEvents::FX_STARTED, [&step] { watchTraining(step); });
}

void summary(State& step) {
    step.summarise({{"tutorial_summary/4/1", text::ExpertSummary1, {55, 100}, M_PI / 30},
                    {"tutorial_summary/4/2", text::ExpertSummary2, {345, 230}, -M_PI / 15},
                    {"tutorial_summary/4/3", text::ExpertSummary3, {60, 420}, M_PI / 8}});
}

}  // namespace

void TutorialCelebrity::init(const Ref<TutorialScene>& scene) {
    _steps = {
        {showExpert, 57}, {callExpert, 58},  {sendExpertOff, 59}, {chooseFloor, 60},
        {train, 61},      {sayAtLength, 62}, {summary},
    };
    Tutorial::init(scene);
}

}  // namespace skv
