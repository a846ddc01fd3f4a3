#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// Who can come to a free place of a residential floor.
struct MoveInOffer {
    // The portrait of the resident who waits on the street for this floor or is expected next, if there is one.
    Ref<SkelSprite> waitingAvatar;
    // -1 unless he is still on his way.
    double millisUntilArrival = -1;
    bool firstInQueue = false;
    // In diamonds.
    int instantPrice = 0;
};

}  // namespace skv
