/*
 * Runs two one-shot timers, for couriers and for premium residents, and sends an event when either
 * ends. The content may answer a request for a wait later on, so tryToStartTimerToQueue() only
 * asks, and arm() looks at the timer again before setting it. After its event a timer stands still
 * until a new wait is asked for or it is started directly.
 */
#include "residents/arrivals/ArrivalTimers.h"

#include "data/content/Content.h"
#include "platform/Random.h"
#include "ui/TimerWithReload.h"

namespace skv {
namespace {

// The waits until the content has answered.
constexpr double TIME_BETWEEN_COURIERS = 60'000;
constexpr double TIME_BETWEEN_PREMIUM_KEEPLINGS = 10'000;

constexpr int LAST_QUEUE_PLACE = 4;
constexpr double HOUR = 3'600'000;
// Stands in for a wait that is missing or under an hour.
constexpr double USUAL_PREMIUM_HOURS = 4;

}  // namespace

ArrivalTimers::ArrivalTimers(IContext& context)
    : _context(context),
      _nextKeeplingTimer(makeRef<TimerWithReload>(context, TIME_BETWEEN_COURIERS, 1)),
      _nextPremiumKeeplingTimer(makeRef<TimerWithReload>(context, TIME_BETWEEN_PREMIUM_KEEPLINGS, 1)) {
    _nextKeeplingTimer->addEventListener(Timer::TIMER, this, &ArrivalTimers::onCourierTimer);
    _nextPremiumKeeplingTimer->addEventListener(Timer::TIMER, this, &ArrivalTimers::onPremiumTimer);
}

void ArrivalTimers::tryToStartTimerToQueue(int queueLength) {
    Content& content = _context.content();
    if (!_nextKeeplingTimer->running()) {
        // An empty queue asks for place 1, a queue of three for place 4, and longer ones for place
        // 4 too.
        content.getKeeplingQueueTime(std::min(queueLength + 1, LAST_QUEUE_PLACE))
            ->then(this, [this](const QueueRow& row) {
                arm(*_nextKeeplingTimer, _context.random().pick(row.arrivalTimesSec) * 1000);
            });
    }
    if (!_nextPremiumKeeplingTimer->running()) {
        const std::vector<std::string> names = {"KeeplingPremiumQueue1", "KeeplingPremiumQueue2",
                                                "KeeplingPremiumQueue3", "KeeplingPremiumQueue4"};
        content.fetchParameters(names)->then(this, [this, names](const ParameterValues& values) {
            // A value of 0 or 0.5 gives 4 hours, which is 14,400,000 ms; a value of 1 is taken as
            // it is.
            const double hours = values[_context.random().pick(names)];
            arm(*_nextPremiumKeeplingTimer, (hours < 1 ? USUAL_PREMIUM_HOURS : hours) * HOUR);
        });
    }
}

// A timer that has been started since the question, perhaps with a saved wait, is left alone.
void ArrivalTimers::arm(TimerWithReload& timer, double millis) {
    if (destroyed() || timer.running()) return;
    timer.setDelay(millis);
    // In a tutorial the wait is stored all the same, for start() to use later.
    if (!_context.tutorial) timer.start();
}

void ArrivalTimers::start() {
    _nextKeeplingTimer->start();
    _nextPremiumKeeplingTimer->start();
}

void ArrivalTimers::startPremiumTimer(double millis) {
    // Unlike arm(), this sets the wait even on a running timer or in a tutorial.
    _nextPremiumKeeplingTimer->setDelay(millis);
    _nextPremiumKeeplingTimer->start();
}

double ArrivalTimers::premiumDelay() const {
    return _nextPremiumKeeplingTimer->delay();
}

void ArrivalTimers::onCourierTimer() {
    // Reset before the event, or it would wipe out a run that a listener has just started.
    _nextKeeplingTimer->reset();
    dispatch(COURIER_DUE);
}

void ArrivalTimers::onPremiumTimer() {
    _nextPremiumKeeplingTimer->reset();
    dispatch(PREMIUM_DUE);
}

void ArrivalTimers::destroy() {
    _nextKeeplingTimer->destroy();
    _nextPremiumKeeplingTimer->destroy();
    EventDispatcher::destroy();
}

}  // namespace skv
