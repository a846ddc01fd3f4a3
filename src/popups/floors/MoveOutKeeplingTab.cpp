/*
 * Shows a resident with a button to move him out, and asks before it happens. The first popup's OK
 * leads straight to moveOut unless he is working in a running production; then a second popup
 * names the price for finishing it, and its OK finishes, charges and moves him out. busyFloor is
 * asked afresh at each step instead of being kept, because the production may end while a question
 * is open. _price carries the sum from the second question to its answer.
 */
#include "popups/floors/MoveOutKeeplingTab.h"

#include "data/records/CurrencyManager.h"
#include "enums/SkelAchievements.h"
#include "events/KeeplingEvent.h"
#include "events/NotEnoughFundsEvent.h"
#include "events/ResourceEvent.h"
#include "meta/AchievementManager.h"
#include "popups/production/PremiumHireConfirmationWindow.h"
#include "residents/Keepling.h"
#include "shelter/production/ProductionFloor.h"
#include "social/FriendManager.h"
#include "ui/windows/WindowManager.h"

namespace skv {

MoveOutKeeplingTab::MoveOutKeeplingTab(IContext& context, const Ref<Keepling>& keepling, const Ref<FloorList>& floors)
    : KeeplingTab(context), _floors(floors) {
    std::vector<int> floorNames;
    for (const Floor* floor : *floors) floorNames.push_back(floor->floorName());
    init(keepling, floorNames, false);
}

void MoveOutKeeplingTab::setButton() {
    addActionButton(text::MoveOut)->onTap(this, &MoveOutKeeplingTab::onMoveOutButton);
}

void MoveOutKeeplingTab::onMoveOutButton() {
    Window* popup = openEvictionPopup();
    popup->addEventListenerOnce(SkelEvents::OK, this, &MoveOutKeeplingTab::onEvictionConfirmed);
    popup->addEventListenerOnce(SkelEvents::CANCEL, this, &MoveOutKeeplingTab::onEvictionCancelled);
}

// Both the floor number and a running production must match; null means he can leave without
// paying.
ProductionFloor* MoveOutKeeplingTab::busyFloor() const {
    for (Floor* floor : *_floors) {
        if (floor->number() == _keepling->workFloor() && floor->inProduction()) return as<ProductionFloor>(floor);
    }
    return nullptr;
}

void MoveOutKeeplingTab::onEvictionConfirmed() {
    const ProductionFloor* floor = busyFloor();
    if (!floor) {
        moveOut();
        return closeTopWindows(1);
    }
    // Fixed here, so the sum charged is the one shown, whatever finishNowCost would give by the
    // time of the OK.
    _price = floor->finishNowCost();
    const auto confirmation = _context.windowManager().open<PremiumHireConfirmationWindow>();
    confirmation->init(*_keepling->avatar(), _price);
    confirmation->addEventListenerOnce(SkelEvents::OK, this, &MoveOutKeeplingTab::onPaymentConfirmed);
    confirmation->addEventListenerOnce(SkelEvents::CANCEL, this, &MoveOutKeeplingTab::onPaymentCancelled);
}

void MoveOutKeeplingTab::onPaymentConfirmed() {
    // A production that ended while the question was open costs nothing.
    if (Floor* floor = busyFloor()) {
        // Checked before anything changes: without the diamonds the production runs on and the
        // resident stays.
        if (!_context.currencyManager().canAfford(CurrencyType::PREMIUM, _price)) {
            return dispatch<NotEnoughFundsEvent>(SkelEvents::NOT_ENOUGH_FUNDS, CurrencyType::PREMIUM, _price);
        }
        floor->finishProduction();
        dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -_price, std::nullopt, StatisticSource::PRODUCTION);
        _keepling->sendFireStats(*floor);
        // The three achievements step back by one only if he worked on a floor of his own
        // speciality.
        if (floor->floorName() == _keepling->speciality()) {
            _context.achievementManager().progressTiers(
                {SkelAchievements::ACHI7, SkelAchievements::ACHI8, SkelAchievements::ACHI9}, -1);
        }
    }
    moveOut();
    closeTopWindows(2);
}

void MoveOutKeeplingTab::moveOut() {
    if (FriendState* record = _keepling->friendState()) {
        // The move-in grid skips friends who have a floor, so NO_FLOOR makes this one eligible
        // again.
        record->homeFloor = NO_FLOOR;
        _context.friendManager().updateOwnedFriendState(record);
    }
    dispatch<KeeplingEvent>(SkelEvents::MOVE_OUT_KEEPLING, _keepling);
}

// The manager closes one more as it hears of a move-out.
void MoveOutKeeplingTab::closeTopWindows(int windows) {
    for (int i = 0; i < windows; ++i) _context.windowManager().removeWindow();
}

}  // namespace skv
