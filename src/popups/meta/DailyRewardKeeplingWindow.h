#pragma once

#include "popups/meta/DailyRewardWindow.h"

namespace skv {

// Hands over the resident of the last day. It sends CLAIM_DAILY_REWARD and then closes.
class DailyRewardKeeplingWindow : public DailyRewardWindow {
public:
    static constexpr WindowName NAME = SkelWindows::DAILY_REWARD_KEEPLING_WINDOW;

    explicit DailyRewardKeeplingWindow(IContext& context) : DailyRewardWindow(context, Skin::GOLD) {}

    void init(const DailyReward& reward);

private:
    void onClaim() { answer(SkelEvents::CLAIM_DAILY_REWARD); }
};

}  // namespace skv
