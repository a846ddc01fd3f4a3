#pragma once

#include "context/IContext.h"

namespace skv {

class TimerWithReload;

// Says when the next courier and the next premium resident are due. Each timer fires once, and waits to be re-armed.
class ArrivalTimers final : public EventDispatcher {
public:
    static constexpr EventType COURIER_DUE = "COURIER_DUE";
    static constexpr EventType PREMIUM_DUE = "PREMIUM_DUE";

    explicit ArrivalTimers(IContext& context);

    // Draws a new wait for each timer that stands still, and starts it unless a tutorial runs.
    // The longer the queue, the longer a courier takes.
    void tryToStartTimerToQueue(int queueLength);
    // Starts both with the waits that they have.
    void start();
    void startPremiumTimer(double millis);
    double premiumDelay() const;
    void destroy() override;

private:
    void arm(TimerWithReload& timer, double millis);
    void onCourierTimer();
    void onPremiumTimer();

    IContext& _context;
    Ref<TimerWithReload> _nextKeeplingTimer;
    Ref<TimerWithReload> _nextPremiumKeeplingTimer;
};

}  // namespace skv
