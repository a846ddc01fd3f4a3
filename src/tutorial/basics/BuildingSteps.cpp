#include "data/content/Content.h"
#include "data/records/CurrencyManager.h"
#include "elevators/Elevator.h"
#include "enums/LanguageType.h"
#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "popups/floors/ChooseFloorWindow.h"
#include "shelter/Level.h"
#include "shelter/floors/Floor.h"
#include "tutorial/Moves.h"
#include "tutorial/basics/Steps.h"
#include "ui/Layers.h"

namespace skv::basics {
namespace {

// A player who could not pay would be left with nothing to tap.
void makeUpShortfall(State& step, int floorsBuilt) {
    step.context().content().getNewFloorData(floorsBuilt)->then(&step, [&step](const NewFloorRow& price) {
        const auto give = [&](EventType currency, int amount) {
            if (amount > 0)
                step.level().dispatch<ResourceEvent>(currency, amount, std::nullopt, StatisticSource::PROMOTION);
        };
        const CurrencyManager& has = step.context().currencyManager();
        give(SkelEvents::GOLD, price.buildCost - has.gold);
        give(SkelEvents::SOCIAL_CURRENCY, price.buildCostSupplies - has.social);
        give(SkelEvents::PREMIUM_CURRENCY, price.buildCostDiamonds - has.premium);
    });
}

}  // namespace

void tapDigSlot(State& step, int floor) {
    Level& level = step.level();
    makeUpShortfall(step, floor - 1);
    step.talk();
    if (floor == HOME_FLOOR) {
        step.refitText(LanguageType::RU_RU, 650, 0.8, {10, 10});
        step.windows().setType(WindowDisplayType::SHOW_ALL);
    }
    const auto [slot, front] = level.getConstructFloor();
    step.lightAll(*level.getConstructionFloorFront());
    step.lightAll(*level.getConstructionFloorBack());
    step.lightAll(*level.getConstructionFloorHeader());
    step.light(*front);
    step.pointAt(*level.getConstructionFloorFront(), {215, 45});
    step.completeOn(*slot, SkelEvents::TOUCH_FAP);
}

// The dig slot's tap may reach the level before or after it ended the last step, and a window is announced before it
// is filled.
void chooseFloorType(State& step, int floor) {
    step.context().layers().disableLayers();
    step.when(step.windows().find<ChooseFloorWindow>(), step.windows(), SkelEvents::WINDOW_ADDED, [&step, floor] {
        step.context().layers().enableLayers();
        const Ref<ChooseFloorWindow> window = step.windows().find<ChooseFloorWindow>();
        const FloorType type = floor == HOME_FLOOR ? FloorType::SHELTER : FloorType::FOOD;
        step.when(window->buttonOf(type), *window, SkelEvents::INIT, [&step, window, type] {
            SkelButton& button = *window->buttonOf(type);
            step.lightAll(button);
            step.pointAt(button, {type == FloorType::SHELTER ? 265.0 : 215.0, 45}, ArrowSide::RIGHT);
            step.talk();
            step.completeOn(button, SkelEvents::TOUCH_FAP);
        });
    });
}

void awaitConstruction(State& step, int floor) {
    step.talk();
    step.when(count(*step.level().floors()) >= floor, step.level(), SkelEvents::START_BUILDING_FLOOR, [&step, floor] {
        step.light(floorAt(step, floor));
        step.completeOn(floorAt(step, floor), SkelEvents::FLOOR_BUILT);
    });
}

void openGates(State& step, int number) {
    Floor& floor = floorAt(step, number);
    if (number == HOME_FLOOR) {
        floor.highlight();
    } else {
        step.after(0.75, [&floor] {
            floor.getLeftGate()->highlight();
            floor.getRightGate()->highlight();
            floor.getOpenButton()->highlight();
        });
    }
    step.on(floor, SkelEvents::GATES_CLOSED, [&] {
        step.level().getElevator()->setVisible(true);
        // The lit button takes taps from the moment the gates meet, a little before they are told to be shut, and
        // while the view glides to the floor; a player that quick has done what the step asks.
        if (floor.isOpened()) return step.complete();
        step.talk();
        moves::reach(step, floor, [&] {
            if (floor.isOpened()) return step.complete();
            SkelButton& open = *floor.getOpenButton();
            step.light(open);
            step.pointAt(open, {215, 45}, ArrowSide::RIGHT);
            step.completeOn(open, SkelEvents::TOUCH_FAP);
        });
    });
}

void admireHome(State& step) {
    step.say();
    floorAt(step, HOME_FLOOR).highlight();
    floorAt(step, HOME_FLOOR).disableTouch();
}

}  // namespace skv::basics
