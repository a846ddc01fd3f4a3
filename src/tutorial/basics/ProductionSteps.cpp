/*
 * Plays the food floor's part of the basic tutorial, from the name of the first good to the gold
 * and the closing reward. A script sets up lights, arrow and text and leaves handlers behind, and
 * the step ends when one of them completes it. The scripts pass nothing to each other directly but
 * share the floor, its marker manager and the production window. Both production scripts look that
 * window up and use it at once, so it must be open when they start.
 */
#include "enums/LanguageType.h"
#include "enums/StatisticSource.h"
#include "events/ResourceEvent.h"
#include "hud/TopPanel.h"
#include "lang/Language.h"
#include "popups/production/ProductionSlot.h"
#include "popups/production/ProductionWindow.h"
#include "residents/Keepling.h"
#include "shelter/Level.h"
#include "shelter/floors/Floor.h"
#include "shelter/production/ProductionFloor.h"
#include "shelter/production/ProductionInfo.h"
#include "tutorial/Moves.h"
#include "tutorial/basics/Steps.h"
#include "vantor/Vantor.h"

namespace skv::basics {
namespace {

// The cast to a reference throws std::bad_cast if another kind of floor stands there, so a
// production floor must have been built first.
ProductionFloor& foodFloor(State& step) {
    return dynamic_cast<ProductionFloor&>(floorAt(step, FOOD_FLOOR));
}

void pointAtGood(State& step, ProductionWindow& window, int index) {
    window.disableSlide();
    step.lightAll(*window.getProductionSlot(index));
    step.pointAt(*window.getHireButton(index), {110, 0});
}

// Then the action, once the floor is within reach.
void pointAtMarker(State& step, Marker& marker, State::Action action) {
    step.talk();
    // The callback may run after this function has returned: action is therefore moved into it,
    // while marker is held by reference and must outlive the wait.
    moves::reach(step, foodFloor(step), [&step, &marker, action = std::move(action)] {
        step.light(foodFloor(step));
        step.lightAll(marker);
        step.pointAt(marker, {-50, 50}, ArrowSide::LEFT);
        action();
    });
}

}  // namespace

void nameTheGood(State& step) {
    step.setParams({step.context().language().getText(foodFloor(step).productions().at(0)->name())});
    step.say();
}

void produceFirstGood(State& step) {
    step.talk();
    const Ref<ProductionWindow> window = step.windows().find<ProductionWindow>();
    window->gotoBookmark(0);
    step.lightAll(*window->getProductionSlot(0));
    step.completeOn(*window, SkelEvents::WINDOW_DISPOSED);
    step.on(*window, SkelEvents::BOOKMARK_CHANGED, [&step, window] { pointAtGood(step, *window, 0); });
}

void awaitFirstGood(State& step) {
    ProductionFloor& floor = foodFloor(step);
    step.windows().removeAll();
    step.talk();
    // Touch goes off for the whole engine, and only the handler below turns it on again. It must
    // do so before the step completes, since the next one asks for a tap.
    step.context().engine().disableTouch();
    step.light(floor);
    step.light(step.tutor());
    floor.markerManager->removeHireMarker();
    floor.markerManager->removeFreeMarker();
    step.when(floor.isReadyToSell(), floor, SkelEvents::READY_TO_SELL, [&step] {
        step.context().engine().enableTouch();
        step.complete();
    });
}

void sellFirstGood(State& step) {
    ProductionFloor& floor = foodFloor(step);
    step.light(step.tutor());
    pointAtMarker(step, *floor.getGoodsMarker(), [&] {
        step.on(floor, SkelEvents::FLOOR_CLICKED, [&] {
            step.complete();
            floor.markerManager->enableFreeMarker = false;
            floor.markerManager->removeFreeMarker();
        });
    });
}

void produceSecondGood(State& step) {
    foodFloor(step).finishSelling();
    step.talk();
    const Ref<ProductionWindow> window = step.windows().find<ProductionWindow>();
    // The window may stand on a worker's tab after the hire before, and it is brought back until it shows the goods.
    step.onEach(*window, SkelEvents::BOOKMARK_CHANGED, [&step, window](Event&) {
        // With the window on tab 2, the first event only sends it to tab 0, and the event of that
        // move then passes this check. Hence onEach: one event may be spent on the way.
        if (window->currentIndex() != 0) {
            window->disableSlide();
            return window->gotoBookmark(0);
        }
        pointAtGood(step, *window, 1);
        step.on(*window->getProductionSlot(1), SkelEvents::PRODUCE, [&step] {
            step.windows().removeAll();
            foodFloor(step).markerManager->enableHireMarker = false;
            foodFloor(step).markerManager->removeHireMarker();
            step.complete();
        });
    });
    // Asked for last, so that the handler above already hears the change this causes.
    window->gotoBookmark(0);
}

void collectGold(State& step) {
    ProductionFloor& floor = foodFloor(step);
    // Without an instant production there is no effect to wait for, and the gold is pointed at
    // directly; otherwise FX_FINISHED must come first.
    step.when(!floor.isInstantProduce(), floor, SkelEvents::FX_FINISHED, [&] {
        step.light(step.tutor());
        step.light(step.keepling(SECOND_RESIDENT));
        pointAtMarker(step, *floor.getGoldMarker(), [&] {
            step.on(floor, SkelEvents::FLOOR_CLICKED, [&] {
                // The floor stays lit while the coins fly, and a second tap must not open its window.
                floor.disableTouch();
                floor.getGoldMarker()->greyOutAll();
                step.closeTalkWindows();
                step.windows().removeWindowByType(SkelWindows::PRODUCTION_WINDOW);
                step.hideArrow();
                // The floor gets its touch back only here, so the step must not be completed by
                // any shorter way.
                step.on(step.topPanel(), SkelEvents::ANIMATION_COMPLETE, [&] {
                    floor.enableTouch();
                    step.complete();
                });
            });
        });
    });
}

void giveReward(State& step) {
    auto& window = step.talk<TutorialModalRewardWindow>();
    step.refitText(LanguageType::RU_RU, 700, 0.8, {-80, 10});
    step.windows().removeWindowByType(SkelWindows::PRODUCTION_WINDOW);
    step.on(window, SkelEvents::OK, [&] {
        const Point from{window.getDiamond().globalX(), window.getDiamond().globalY()};
        // Listening starts before the dispatch that sets the panel going, and the diamond's
        // position is copied above while its window is still open.
        step.completeOn(step.topPanel(), SkelEvents::ANIMATION_COMPLETE);
        step.level().dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, TutorialModalRewardWindow::DIAMONDS, from,
                                             StatisticSource::PROMOTION);
        window.closeWindow();
    });
}

}  // namespace skv::basics
