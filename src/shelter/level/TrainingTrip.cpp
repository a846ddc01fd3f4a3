/*
 * Takes an expert by elevator to the worker he is to train, or back home if the training is
 * cancelled. From fetchExpert two strands run side by side: the car collects him at his floor,
 * while the street and the dig slot are darkened and the player picks a worker. Both end in
 * onExpertOut, where the _abandoned flag decides between training and going home.
 */
#include "shelter/level/TrainingTrip.h"

#include "elevators/Elevator.h"
#include "enums/StatisticSource.h"
#include "events/FloorEvent.h"
#include "events/KeeplingOnFloorEvent.h"
#include "residents/Celebrity.h"
#include "residents/CelebrityFloorManager.h"
#include "shelter/GroundLevel.h"
#include "shelter/floors/CelebrityFloor.h"
#include "shelter/floors/ConstructFloor.h"
#include "shelter/level/ElevatorService.h"
#include "shelter/production/ProductionFloor.h"
#include "social/tunnel/TunnelManager.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void TrainingTrip::startTrainingMode(FloorEvent& event) {
    // May run after this handler has returned, so it captures the floor and not the event.
    _shelter.elevatorService->whenFree([this, home = as<CelebrityFloor>(event.floor())] { fetchExpert(*home); });
}

void TrainingTrip::fetchExpert(CelebrityFloor& home) {
    // Clears what an earlier cancelled trip left behind; otherwise this expert would be sent home
    // on arrival.
    _abandoned = false;
    CelebrityFloorManager& manager = *_shelter.celebrityManager;
    manager.addEventListenerOnce(SkelEvents::KEEPLING_TO_TRAIN_CHOSEN, this, &TrainingTrip::onWorkerChosen);
    _shelter.elevatorService->call({.floor = home.number(),
                                    .how = {.announce = false, .teleport = true, .follow = false},
                                    .onArrived = [this, &home] { onCarAtExpertFloor(home); }});

    // A window that is sliding out has reported its end already.
    if (_context.windowManager().areAnyOfWindowsUp({SkelWindows::CELEBRITY_READY_TO_TRAIN_WINDOW})) {
        // Training mode starts once the window is gone. With no window up there is no disposal to
        // wait for, so the other branch goes on at once.
        manager.addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &TrainingTrip::onContinueStartTrainingMode);
    } else {
        onContinueStartTrainingMode();
    }
}

void TrainingTrip::onContinueStartTrainingMode() {
    _shelter.digSlot->setAsBlackedOut();
    _shelter.ground->setAsBlackedOut();
    const Celebrity* expert = _shelter.celebrityManager->getTrainingCelebrity();
    for (ProductionFloor* floor : _shelter.floorsOf<ProductionFloor>()) {
        // Shows the topmost floor with a suitable worker and stops there. If there is none, the
        // view stays put and the mode starts all the same.
        if (expert && floor->hasKeeplingsReadyToBeTrained(*expert)) {
            _level.gotoFloor(*floor);
            break;
        }
    }
    _level.dispatch(SkelEvents::START_TRAINING_MODE);
}

// Until a worker has been chosen, the expert waits in the car at his own floor.
void TrainingTrip::onCarAtExpertFloor(const CelebrityFloor& home) {
    _shelter.elevatorService->board(*home.celebrity(),
                                    {.steering = ElevatorState::MANUAL_STEERING,
                                     .onOut = [this](KeeplingOnFloorEvent& event) { onExpertOut(event); }});
    _level.elevatorButtonState(true);
}

void TrainingTrip::onWorkerChosen() {
    _level.dispatch(SkelEvents::KEEPLING_TO_TRAIN_CHOSEN);
    _level.elevatorButtonState(true);

    // Nobody wants to wait for a walk that is all but out of sight.
    const Elevator& car = *_shelter.elevator;
    // Applies while the expert is still walking to a car in the lower half of the view. With the
    // car at 800, the level at -300 and a viewport of 900, 500 exceeds 450 and he is put at the
    // door.
    if (car.keepling() && !car.keeplingInside() && car.y() + _level.y() > _context.viewportHeight() / 2) {
        car.keepling()->setX(car.x() + ElevatorService::DOOR_X);
    }
}

void TrainingTrip::onExpertOut(KeeplingOnFloorEvent& event) {
    Celebrity& expert = *as<Celebrity>(event.keepling());
    if (_abandoned) return sendHome(expert, event.floor());

    // Sorts him in on his new floor.
    expert.removeFromLayer();
    expert.addToLayer();
    _shelter.elevatorService->reportTransport(StatisticSource::CELEBRITY);
    if (expert.keeplingToBeTrained()) _shelter.celebrityManager->onCelebrityOnFloorToTrain();
    lighten();
}

// Close to the worker's floor the car does not turn back, and lets him out there.
void TrainingTrip::sendHome(Keepling& expert, int floorNumber) {
    CelebrityFloor& home = *as<CelebrityFloor>(_shelter.floor(expert.homeFloor()));
    if (floorNumber == home.number()) {
        // He never left his own floor, so marking him as back is enough.
        home.setKeeplingIsBackAtFloor(true);
    } else {
        home.addKeeplingFromTheRight(&expert);
    }
}

void TrainingTrip::cancelTrainingMode() {
    // Set first, so that if the calls below let the expert out, he already takes the way home.
    _abandoned = true;
    CelebrityFloorManager& manager = *_shelter.celebrityManager;
    // If no worker was chosen, the one-time listener is still waiting and has to be removed by
    // hand.
    manager.removeEventListener(SkelEvents::KEEPLING_TO_TRAIN_CHOSEN, this, &TrainingTrip::onWorkerChosen);
    lighten();
    _level.elevatorModeOff();
    // True when the car has no passenger; read after the elevator mode has been switched off.
    manager.cancelTrainingMode(!_shelter.elevator->keepling());
}

// Undoes the darkening of onContinueStartTrainingMode, after an arrival as well as after a
// cancellation. Anything darkened there must be restored here.
void TrainingTrip::lighten() {
    _shelter.digSlot->setNotAsBlackedOut();
    _shelter.ground->setNotAsBlackedOut();
    _shelter.tunnelManager->showSuppliesMarkers();
}

}  // namespace skv
