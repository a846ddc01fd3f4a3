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
    // The last free places, kept for those who are on their way and can no longer be sent away: nobody else is offered
    // them.
    int keptPlaces = 0;
};

}  // namespace skv
