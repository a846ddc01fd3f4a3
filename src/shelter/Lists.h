#pragma once

#include "enums/Prelude.h"

namespace skv {

class Floor;
class Keepling;

// The level's floors from the top down, and its residents. Every manager holds the level's own two lists.
using FloorList = SharedList<Ref<Floor>>;
using KeeplingList = SharedList<Ref<Keepling>>;

}  // namespace skv
