#pragma once

#include "shelter/production/CoinPayoutFx.h"

namespace skv {

// A courier pays, with a small pile of coins beside him. It starts when his next walk ends, and he keeps it alive until
// then, so its maker need not.
class CourierCollectFx : public CoinPayoutFx {
public:
    CourierCollectFx(IContext& context, double floorY, int gold, EventDispatcher& level, Keepling& courier);

    void start();

private:
    int _floorY;
    int _gold;
    Weak<Keepling> _courier;
};

}  // namespace skv
