#pragma once

#include "app/Game.h"
#include "enums/CurrencyType.h"

namespace skv {

class Keepling;

// Offers the daily reward on activation and hands it over. The timed offers wait until that is done.
class DailyRewardFlow : public GameConcern {
public:
    using GameConcern::GameConcern;

    void offerIfDue();

private:
    void showDailyReward();
    void openDailyReward();
    void removeBlende();
    void onClaimDailyReward(Event& event);
    void payCurrency(CurrencyType currency, int amount, Point from);
    void onDailyRewardClaimed();
    void showDaysLeft();
    void onDailyRewardInfoWindowDisposed();

    void sendForKeepling(const Ref<Keepling>& keepling);
    void addDailyRewardKeepling();
    void onKeeplingWalked();

    bool _bringBackGoldCurrency = false;
    // Claimed, and waiting for the bars to close in.
    Ref<Keepling> _promised;
};

}  // namespace skv
