/*
 * Runs the seven-day cycle of rewards: onRows fills _rewards from the content, checkDailyReward
 * tells whether one is due, and claimDailyReward hands it out and advances the day. The day and
 * the time of the last claim live in the player's record, the time in seconds. Call
 * checkDailyReward before a claim, since the claim tests no time and does not restart a missed
 * week.
 */
#include "meta/DailyRewardManager.h"

#include <algorithm>

#include "data/content/Content.h"
#include "data/records/PlayerState.h"
#include "enums/HudType.h"
#include "enums/StatisticSource.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"

namespace skv {

DailyRewardManager::DailyRewardManager(IContext& context, const Ref<KeeplingState>& savedKeepling, PlayerState& player)
    : _context(context), _player(&player) {
    // Must come before the rows are requested, because onRows takes the front of _keeplings.
    offerKeepling(savedKeepling);
    _context.content().getDailyRewards()->then(this, &DailyRewardManager::onRows);
}

void DailyRewardManager::offerKeepling(const Ref<KeeplingState>& saved) {
    KeeplingFactory& factory = _context.keeplingFactory();
    if (saved) saved->isPremiumFree = true;
    const Ref<Keepling> keepling = saved ? factory.createKeepling(saved) : factory.createRandomKeepling(0, true);
    keepling->setIsPremiumFree(true);
    keepling->setHudState(HudState::HEAD);
    _keeplings.push_back(keepling);
}

void DailyRewardManager::onRows(const std::vector<DailyRewardRow>& rows) {
    for (const DailyRewardRow& row : rows) {
        // Rows count days from 1 and _rewards from 0, so day 7 lands at index 6 and a day of 0 or
        // 8 is skipped.
        if (row.day < 1 || row.day > DailyReward::DAYS) continue;
        DailyReward& reward = _rewards.at(row.day - 1);
        reward = {row.day - 1, row.rewardType, row.rewardAmount, nullptr};
        if (reward.type == DailyRewardType::KEEPLING) reward.keepling = _keeplings.front();
    }
    _loaded = !rows.empty();
    if (_loaded) dispatch(Event::LOADED);
}

int DailyRewardManager::day() const {
    return std::clamp(_player->rewardDay, 0, DailyReward::LAST_DAY);
}

bool DailyRewardManager::checkDailyReward() {
    const std::int64_t now = nowInSeconds();
    // A claim 20 hours ago means nothing is due, 30 hours ago means the next day is due, and 50
    // hours ago means day 0 is due.
    if (_player->dailyRewardTime <= now - 2 * DAY) _player->rewardDay = 0;
    return _player->dailyRewardTime <= now - DAY;
}

DailyReward DailyRewardManager::claimDailyReward() {
    const int claimedDay = day();
    // A copy, so the caller still gets the resident on offer after the last day's branch puts a
    // new one into _rewards.
    DailyReward claimed = _rewards.at(claimedDay);
    _player->dailyRewardTime = nowInSeconds();
    _player->rewardDay = (claimedDay + 1) % DailyReward::DAYS;
    _context.statistics().sendActionStatistics(StatisticSource::DAILY_REWARD, {{"day", claimedDay + 1}});
    if (claimedDay == DailyReward::LAST_DAY) {
        offerKeepling(nullptr);
        _rewards.back().keepling = _keeplings.back();
    }
    return claimed;
}

Ref<KeeplingState> DailyRewardManager::keeplingState() const {
    return _keeplings.front()->state();
}

void DailyRewardManager::shiftKeeplings() {
    // The last resident stays, because keeplingState reads the front without a check.
    if (_keeplings.size() > 1) _keeplings.erase(_keeplings.begin());
}

}  // namespace skv
