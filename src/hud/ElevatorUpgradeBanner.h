#pragma once

#include "ui/SkelSprite.h"
#include "ui/TimerWithReload.h"

namespace skv {

// Drops in from the top of the screen, counts a temporary elevator upgrade down, and then leaves.
class ElevatorUpgradeBanner : public SkelSprite {
public:
    ElevatorUpgradeBanner(IContext& context, int seconds);

    // Stops counting, rises out of sight and removes itself.
    void leave();

private:
    void onSecond();

    Ref<StyledTextField> _timeText;
    Ref<TimerWithReload> _timer;
    int _time;
};

}  // namespace skv
