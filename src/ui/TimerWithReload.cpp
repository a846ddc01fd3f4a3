/*
 * Stops the timer at the context's RELOAD, and notices returns from the background by comparing
 * the context's counter with the value seen last.
 */
#include "ui/TimerWithReload.h"

namespace skv {

TimerWithReload::TimerWithReload(IContext& context, double delay, int repeatCount)
    : Timer(context.loop(), delay, repeatCount), _context(context) {
    context.addEventListenerOnce(IContext::RELOAD, this, &Timer::stop);
}

bool TimerWithReload::invalid() {
    return std::exchange(_reactivationsSeen, _context.reactivations) != _context.reactivations;
}

}  // namespace skv
