#pragma once

#include "platform/Clock.h"

namespace platform {
class Stage;
}

namespace skv {

// Android lets input lag when frames are asked for faster than they are drawn. So the game starts slowly there, and
// then keeps feeling for the rate that the device can hold.
class AndroidFrameRate {
public:
    explicit AndroidFrameRate(platform::Stage& stage) : _stage(stage) {}

    void startLow();
    void tick(platform::Millis now, double elapsedMillis);

private:
    void adapt(platform::Millis now);

    platform::Stage& _stage;
    bool _low = false;
    double _timeSpentLow = 0;
    platform::Millis _lastFrameTime = 0;
    int _lastFps = 30;
    int _framesToNextStep = 5;
};

}  // namespace skv
