#pragma once

namespace skv {

// Whether an expert can train a worker. The numbers are saved.
enum class TrainingStateType { FREE = 0, PREPARING = 1, READY_TO_TRAIN = 2 };

}  // namespace skv
