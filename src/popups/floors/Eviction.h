#pragma once

#include "context/IContext.h"
#include "shelter/Lists.h"

namespace skv {

class ProductionFloor;
class Window;

// The questions before a resident is moved out of the shelter. A worker in the middle of a production leaves only once
// it has been finished for diamonds. It belongs to the floor's window, whose tabs may be rebuilt while it waits for an
// answer, and has that window send MOVE_OUT_KEEPLING, PREMIUM_CURRENCY and NOT_ENOUGH_FUNDS.
class Eviction : public RefCounted {
public:
    // Asks the first question.
    Eviction(Window& window, const Ref<Keepling>& keepling, const Ref<FloorList>& floors);

private:
    void onConfirmed();
    void onCancelled() { closeTopWindows(1); }
    void onPaymentConfirmed();
    void onPaymentCancelled() { closeTopWindows(2); }
    // The work floor, if it is making something.
    ProductionFloor* busyFloor() const;
    void moveOut();
    void closeTopWindows(int windows);

    IContext& _context;
    Weak<Window> _window;
    Ref<Keepling> _keepling;
    Ref<FloorList> _floors;
    int _price = 0;
};

}  // namespace skv
