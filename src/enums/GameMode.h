#pragma once

namespace skv {

// What taps and drags mean at the moment.
enum class GameMode { ELEVATOR_MODE, STANDARD_MODE, TUNNEL_MODE, TRAINING_MODE };

}  // namespace skv
