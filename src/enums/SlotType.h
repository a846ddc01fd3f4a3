#pragma once

namespace skv {

// What a goods slot of the production window offers.
enum class SlotType {
    NORMAL,
    HIRE,     // the next worker would run it
    BLOCKED,  // it needs more than one further worker
    LOCKED,
};

}  // namespace skv
