/*
 * Collects small building blocks for tutorial scripts: each acts on the step it is given, and most
 * register a wait or an undoing with it. The waits run an action once a window or floor has
 * reached the state a lesson needs; the holds lock something and leave its release to the end of
 * the step.
 */
#include "tutorial/Moves.h"

#include "enums/LanguageType.h"
#include "hud/GUI.h"
#include "popups/production/FloorWindow.h"
#include "shelter/Level.h"
#include "shelter/floors/Floor.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"

namespace skv::moves {
namespace {

// How far below a floor's top the arrow's tip rests.
constexpr double INTO_FLOOR = 50;

}  // namespace

void say(State& step) {
    step.say();
}

void sayAtLength(State& step) {
    step.say();
    // Comes after say, since it refits the text of the window that say opens, and only in Russian.
    step.refitText(LanguageType::RU_RU, 650, 0.85, {-50, 10});
}

void dimScene(State& step) {
    step.context().engine().setTutorialMode();
    step.windows().setType(WindowDisplayType::SHOW_ALL);
}

void holdShelter(State& step) {
    step.level().disableTouch();
    step.undoAtEnd([&step] { step.level().enableTouch(); });
}

void holdTabs(State& step, FloorWindow& window) {
    window.disableSlide();
    // The reference keeps the window object until the step ends, by which time the window may have
    // been closed; a destroyed one is left alone.
    step.undoAtEnd([held = Ref(&window)] {
        if (!held->destroyed()) held->enableSlide();
    });
}

void whenFilled(State& step, Window& window, State::Action action) {
    step.context().layers().disableLayers();
    step.on(window, SkelEvents::INIT, [&step, action = std::move(action)] {
        // Enabled before the action runs, so the action finds the layers open to touch.
        step.context().layers().enableLayers();
        action();
    });
}

void whenSettled(State& step, FloorWindow& window, State::Action action) {
    step.onEach(window, SkelEvents::BOOKMARK_CHANGED, [&step, &window, action = std::move(action)](Event&) {
        holdTabs(step, window);
        action();
    });
}

void whenInPlace(State& step, Window& window, State::Action action) {
    step.when(!step.windows().slidingIn(window), window, SkelEvents::WINDOW_IN_PLACE, std::move(action));
}

void reach(State& step, Floor& floor, State::Action action) {
    const double top = floor.globalY();
    // With a talk window that ends at 300, a floor whose top is at 290 is not in view and is
    // glided to.
    const bool inView = top >= step.talkBottom() && top + IContext::TILE_SIZE <= GUI::top(step.context());
    // A later glide wins: this one takes the view from wherever another was taking it.
    if (inView && !step.level().gliding()) return action();
    // Listening starts before the glide, so an arrival at once is heard too.
    step.on(floor, SkelEvents::LEVEL_ON_POSITION, std::move(action));
    step.level().glideToFloor(floor);
}

void pointAtFloor(State& step, Floor& floor) {
    step.light(floor);
    // Across, the shelter's layer moves with the screen; down, with the shelter.
    step.pointAtSpot(floor, {step.context().bounds().width / 2, floor.y() + INTO_FLOOR}, ArrowSide::ABOVE,
                     LayerId::ULTIMATE_TOP);
}

}  // namespace skv::moves
