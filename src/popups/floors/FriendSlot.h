#pragma once

#include "ui/SkelSprite.h"

namespace vantor {
class TapMediator;
}

namespace skv {

class KeeplingState;

// One friend of the move-in grid. It sends TOUCH_FAP for a tap.
class FriendSlot : public SkelSprite {
public:
    static constexpr double SIZE = 100;

    FriendSlot(IContext& context, const Ref<KeeplingState>& state);

    void destroy() override;

    // The resident that the friend would be.
    const Ref<KeeplingState> keeplingState;

private:
    Ref<TapMediator> _taps;
};

}  // namespace skv
