/*
 * Answers typed codes from a table that content fills in after init, and tells how long the player
 * still has to wait. checkCode stamps the time of an accepted code, and getLeftTime measures from
 * that stamp. Until the table has arrived, checkCode answers WRONG_ID.
 */
#include "meta/GiftCodeManager.h"

#include <algorithm>

#include "data/content/Content.h"
#include "shelter/floors/Floor.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"

namespace skv {

void GiftCodeManager::init(const Ref<FloorList>& floors, std::optional<platform::Millis> lastUse) {
    _floors = floors;
    _lastUse = lastUse;
    _context.content().getGiftCodes()->then(this, [this](const std::vector<GiftCodeRow>& rows) {
        for (const GiftCodeRow& row : rows) _codes[row.code] = {GiftCodeResult::OK, row.id, row.idFeed};
    });
    _context.content().getParameter("GiftCodeCountdown")->then(this, [this](double hours) {
        _waitingHours = cut(hours);
    });
}

GiftCodeManager::Check GiftCodeManager::checkCode(std::string_view code) {
    const auto found = _codes.find(code);
    if (found == _codes.end()) return {GiftCodeResult::WRONG_ID};
    const Check& gift = found->second;
    // A code is spent once its floor stands among the player's floors, so no list of used codes is
    // kept.
    if (std::ranges::any_of(*_floors, [&](const auto& floor) { return floor->id() == gift.id; })) {
        return {GiftCodeResult::ALREADY_HAVE};
    }
    _context.statistics().sendActionStatistics("gift_code", {{"code", found->first}});
    _lastUse = _context.now();
    return gift;
}

int GiftCodeManager::getLeftTime() const {
    constexpr double HOUR = 60 * 60 * 1000;
    if (!_lastUse) return 0;
    const double waited = static_cast<double>(_context.now()) - static_cast<double>(*_lastUse);
    // With a wait of 24 hours and 90 minutes gone, 22.5 hours are left and 23 is returned.
    return roundUp(std::max(0.0, _waitingHours * HOUR - waited) / HOUR);
}

}  // namespace skv
