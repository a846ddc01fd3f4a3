#pragma once

#include "context/IContext.h"
#include "vantor/Timer.h"

namespace skv {

// The timer that every game timer is made from. It stops when the game is rebuilt, and can tell that the game has been
// in the background.
class TimerWithReload : public Timer {
public:
    TimerWithReload(IContext& context, double delay, int repeatCount = 0);

    // True once after any number of returns from the background.
    bool invalid();

    // The game has come back from the background.
    static void invalidate(IContext& context) { ++context.reactivations; }
    static void dispatchReload(IContext& context) { context.dispatch(IContext::RELOAD); }

private:
    IContext& _context;
    int _reactivationsSeen = 0;
};

}  // namespace skv
