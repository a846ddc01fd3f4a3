#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Shows the card of a premium resident who moves in only for diamonds. It sends OK or CANCEL and leaves the closing to
// the opener, so that a player who is short of diamonds can try again.
class MoveInPremiumKeeplingFromQueueWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::MOVE_IN_PREMIUM_KEEPLING_FROM_QUEUE_WINDOW;

    explicit MoveInPremiumKeeplingFromQueueWindow(IContext& context);

    void init(Keepling* keepling, int cost);
    int getMoveInCost() const { return _cost; }
    const Ref<Keepling>& getKeeplingThatMovesIn() const { return _keepling; }
    void closeWindow() override;

private:
    void onAccept() { dispatch(SkelEvents::OK); }
    void onDecline() { dispatch(SkelEvents::CANCEL); }

    Ref<Keepling> _keepling;
    int _cost = 0;
};

}  // namespace skv
