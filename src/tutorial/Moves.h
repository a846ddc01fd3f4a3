#pragma once

#include "context/IContext.h"
#include "tutorial/State.h"

namespace skv {

class Floor;
class FloorWindow;

// What the scripts of several tutorials do alike.
namespace moves {

// Where the arrow's tip rests on a floor, from its corner: halfway down its rooms, which it reaches from the left,
// all of it on the screen. From above it would lie on the name of the floor above, which in some languages reaches
// across the middle.
inline constexpr Point INTO_FLOOR{240, IContext::TILE_SIZE / 2};
// Where it rests on a row of a hire list: to the right, as the list's headings run long in some languages.
inline constexpr Point INTO_ROW{350, 10};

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
// Lights the floor, under an arrow that moves with the shelter.
void pointAtFloor(State& step, Floor& floor);

}  // namespace moves

}  // namespace skv
