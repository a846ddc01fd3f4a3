#pragma once

#include "popups/production/KeeplingTab.h"
#include "shelter/Lists.h"

namespace skv {

class ProductionFloor;

// A resident's card with a button that moves him out of the shelter. A worker in the middle of a production leaves
// only once it has been finished for diamonds. It sends MOVE_OUT_KEEPLING, PREMIUM_CURRENCY and NOT_ENOUGH_FUNDS.
class MoveOutKeeplingTab : public KeeplingTab {
public:
    MoveOutKeeplingTab(IContext& context, const Ref<Keepling>& keepling, const Ref<FloorList>& floors);

protected:
    void setButton() override;

private:
    void onMoveOutButton();
    void onEvictionConfirmed();
    void onEvictionCancelled() { closeTopWindows(1); }
    void onPaymentConfirmed();
    void onPaymentCancelled() { closeTopWindows(2); }
    // The work floor, if it is making something.
    ProductionFloor* busyFloor() const;
    void moveOut();
    void closeTopWindows(int windows);

    Ref<FloorList> _floors;
    int _price = 0;
};

}  // namespace skv
