#pragma once

#include "popups/meta/DailyRewardWindow.h"

namespace skv {

// Tells how many days are left until the resident. OK also sends DAILY_REWARD_INFO_WINDOW_DISPOSED on the window
// manager.
class DailyRewardInfoWindow : public DailyRewardWindow {
public:
    static constexpr WindowName NAME = SkelWindows::DAILY_REWARD_INFO_WINDOW;

    explicit DailyRewardInfoWindow(IContext& context) : DailyRewardWindow(context, Skin::GREY) {}

    void init(int daysLeft, const DailyReward& lastReward);

private:
    void onOk();
};

}  // namespace skv
