#pragma once

#include "tutorial/State.h"

namespace skv {

class Floor;
class FloorWindow;

// What the scripts of several tutorials do alike.
namespace moves {

// Whole steps: the tutor talks until the player taps on.
void say(State& step);
void sayAtLength(State& step);

// Dims all that is not lit. A talk window leaves the window beneath it in view.
void dimScene(State& step);
// Until the step ends.
void holdShelter(State& step);
void holdTabs(State& step, FloorWindow& window);
// A window is announced before it is filled, and nothing may be touched in between.
void whenFilled(State& step, Window& window, State::Action action);
// Whenever the window's tabs come to rest. That is also after each refill, which replaces all that was lit.
void whenSettled(State& step, FloorWindow& window, State::Action action);
// Once the window stands where it slid in to, at once if it does: a lesson may begin while a window that was opened
// before it still slides, and an arrow sent to something on it would stay where that was passing.
void whenInPlace(State& step, Window& window, State::Action action);
// Once the floor lies clear of the step's talk window and of the controls at the bottom: at once if it does and the
// view stays, else when the view has glided there. Nothing that the action lights can be tapped before.
void reach(State& step, Floor& floor, State::Action action);
// Lights the floor, under an arrow from above in the middle of the screen that moves with the shelter, which may still
// be gliding to the floor.
void pointAtFloor(State& step, Floor& floor);

}  // namespace moves

}  // namespace skv
