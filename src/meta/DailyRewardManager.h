#pragma once

#include <vector>

#include "context/IContext.h"
#include "meta/DailyReward.h"

namespace skv {

class KeeplingState;
struct DailyRewardRow;

// The week of rewards for coming back, which ends with a resident. It sends LOADED when the rewards have been read.
class DailyRewardManager : public EventDispatcher {
public:
    static constexpr std::int64_t DAY = 24 * 60 * 60;

    // Without a saved resident for the last day, a new one is drawn.
    DailyRewardManager(IContext& context, const Ref<KeeplingState>& savedKeepling, PlayerState& player);

    bool loaded() const { return _loaded; }
    // The next reward to claim, from 0.
    int day() const;
    int getLeftDays() const { return DailyReward::DAYS - day(); }
    const DailyRewards& getRewards() const { return _rewards; }

    // Whether a reward is due. After a missed day it also starts the week again.
    bool checkDailyReward();
    // Advances the week whether or not a reward is due.
    DailyReward claimDailyReward();

    // The resident on offer; after the last day's claim, the one being given, until `shiftKeeplings`.
    Ref<KeeplingState> keeplingState() const;
    void shiftKeeplings();

private:
    void onRows(const std::vector<DailyRewardRow>& rows);
    void offerKeepling(const Ref<KeeplingState>& saved);
    std::int64_t nowInSeconds() const { return _context.now() / 1000; }

    IContext& _context;
    Ref<PlayerState> _player;
    DailyRewards _rewards;
    std::vector<Ref<Keepling>> _keeplings;
    bool _loaded = false;
};

}  // namespace skv
