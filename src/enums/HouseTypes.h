#pragma once

namespace skv {

// The scenery on the surface. The numbers are saved.
enum class HouseTypes { HOUSE = 0, DESERT = 1, FARM = 2 };

}  // namespace skv
