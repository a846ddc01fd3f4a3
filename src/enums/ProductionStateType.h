#pragma once

namespace skv {

// The round that a goods slot makes. The numbers are saved.
enum class ProductionStateType { FREE = 0, PRODUCTION = 1, READY_TO_SELL = 2, SELL = 3, COLLECT = 4 };

}  // namespace skv
