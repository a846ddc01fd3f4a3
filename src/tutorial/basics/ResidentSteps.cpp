#include "elevators/Elevator.h"
#include "events/ElevatorEvent.h"
#include "hud/GUI.h"
#include "popups/production/HireTabSlot.h"
#include "popups/production/ProductionSlot.h"
#include "popups/production/ProductionWindow.h"
#include "residents/Keepling.h"
#include "shelter/Level.h"
#include "shelter/floors/Floor.h"
#include "tutorial/Moves.h"
#include "tutorial/basics/Steps.h"
#include "ui/Layers.h"

namespace skv::basics {
namespace {

void queueSecondResident(State& step) {
    Keepling& resident = *step.level().addMaleKeepling();
    resident.setDesiredFloor(HOME_FLOOR);
    resident.setHomeFloor(HOME_FLOOR);
    resident.setFirstName(text::SecondResidentName);
    resident.setSurname(text::SecondResidentSurname);
    resident.greyOut();
    step.level().addWaitingKeepling(resident);
    step.scene().keeplings.emplace_back(&resident);
}

void endRide(State& step, Keepling& rider) {
    Floor& home = floorAt(step, HOME_FLOOR);
    step.release();
    step.level().disableTouch();
    home.disableTouch();
    step.after(2, [&] {
        home.greyOut();
        rider.greyOut();
        rider.hideHud();
        step.complete();
    });
}

}  // namespace

void callElevator(State& step, int resident) {
    SkelButton& button = *step.gui().getElevatorActionButton();
    button.setAlpha(1);
    if (resident == SECOND_RESIDENT) {
        step.keepling(resident).greyOut();
        floorAt(step, FOOD_FLOOR).markerManager->removeHireMarker();
        floorAt(step, FOOD_FLOOR).markerManager->removeFreeMarker();
    }
    step.light(button);
    step.light(*step.level().getElevator());
    step.talk();
    // The button comes only once somebody stands at the head of the queue.
    step.when(button.parent(), button, Event::ADDED_TO_STAGE, [&] {
        step.pointAt(button, {103, 50}, ArrowSide::RIGHT);
    });
    step.completeOn(step.level(), SkelEvents::ELEVATOR_MODE);
}

void rideElevator(State& step, int resident) {
    Elevator& elevator = *step.level().getElevator();
    Keepling& rider = step.keepling(resident);
    SkelSprite& button = *step.gui().getElevatorButton();
    step.light(elevator);
    step.light(button);
    rider.highlight();
    if (resident == SECOND_RESIDENT) floorAt(step, HOME_FLOOR).highlight();

    step.on(step.gui(), SkelEvents::ELEVATOR_BUTTON_SHOWED, [&step, &button, resident] {
        step.talk();
        step.pointAt(button, {103, resident == TUTOR ? 70.0 : 50.0}, ArrowSide::RIGHT);
    });
    step.on(step.gui(), SkelEvents::ELEVATOR_BUTTON_PRESSED, [&step, resident] {
        step.hideArrow();
        if (resident == TUTOR) step.level().disableTouch();
    });
    step.onEach(elevator, SkelEvents::ELEVATOR_ON_FLOOR, [&](Event& event) {
        if (dynamic_cast<ElevatorEvent&>(event).floor() == HOME_FLOOR) endRide(step, rider);
    });
}

void welcomeTutorHome(State& step) {
    step.light(step.tutor());
    step.level().disableTouch();
    step.on(step.talk<TutorialModalWindow>(), SkelEvents::OK, [&step] {
        floorAt(step, HOME_FLOOR).greyOut();
        floorAt(step, HOME_FLOOR).enableTouch();
        step.level().enableTouch();
        step.complete();
    });
}

// The production window opens on its hire tab where the hire marker shows: not for the tutor, but for the second.
void openFoodFloor(State& step, int resident) {
    Floor& floor = floorAt(step, FOOD_FLOOR);
    MarkerManager& markers = *floor.markerManager;
    step.talk();
    if (resident == SECOND_RESIDENT) {
        markers.enableHireMarker = true;
        markers.addHireMarker();
    }
    moves::reach(step, floor, [&, resident] {
        step.light(floor);
        step.pointAtSpot(floor, {step.context().bounds().width / 2, floor.globalY() + 50});
        step.on(step.windows(), SkelEvents::WINDOW_ADDED, [&, resident] {
            step.complete();
            if (resident == SECOND_RESIDENT) return floorAt(step, HOME_FLOOR).enableTouch();
            markers.enableHireMarker = false;
            markers.removeHireMarker();
        });
    });
}

void askForWorker(State& step) {
    queueSecondResident(step);
    const Ref<ProductionWindow> window = step.windows().find<ProductionWindow>();
    step.context().layers().disableLayers();
    step.talk();
    step.on(*window, SkelEvents::INIT, [&step, window] {
        step.context().layers().enableLayers();
        window->disableSlide();
        step.lightAll(*window->getProductionSlot(0));
        step.pointAt(*window->getHireButton(0), {110, 0});
        step.completeOn(*window->getProductionSlot(0), SkelEvents::REQUEST_HIRE);
    });
}

void pickWorker(State& step, int resident) {
    step.talk();
    const Ref<ProductionWindow> window = step.windows().find<ProductionWindow>();
    step.on(*window, SkelEvents::BOOKMARK_CHANGED, [&step, window, resident] {
        window->disableSlide();
        HireTabSlot& row = *window->getHireSlot(resident + 1);
        step.lightAll(row);
        step.pointAt(row, {250, 0});
        // The tutor is taken on by a tap on his row; the second resident once the window has hired him. Either is at
        // work only once his portrait has reached his tab and the window is filled again: a pause from the tap alone
        // runs out at once in a stalled frame, and the next steps would find the goods' row still offering the hire.
        const auto hired = [&step, window] {
            step.on(*window, SkelEvents::INIT, [&step] { step.after(0.7, [&step] { step.complete(); }); });
        };
        if (resident == TUTOR) {
            step.on(row, SkelEvents::TOUCH_FAP, hired);
        } else {
            step.on(*window, SkelEvents::HIRE_KEEPLING, hired);
        }
    });
}

}  // namespace skv::basics
