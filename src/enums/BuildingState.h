#pragma once

namespace skv {

// How far a floor's construction has come. The numbers are saved.
enum class BuildingState { IN_PROGRESS = 0, READY_TO_OPEN = 1, OPENED = 2, CLOSED = 3 };

}  // namespace skv
