#include "popups/floors/Eviction.h"

#include "data/records/CurrencyManager.h"
#include "enums/SkelAchievements.h"
#include "events/KeeplingEvent.h"
#include "events/NotEnoughFundsEvent.h"
#include "events/ResourceEvent.h"
#include "meta/AchievementManager.h"
#include "popups/production/KeeplingEvictingPopupWindow.h"
#include "popups/production/PremiumHireConfirmationWindow.h"
#include "residents/Keepling.h"
#include "shelter/production/ProductionFloor.h"
#include "social/FriendManager.h"
#include "ui/windows/WindowManager.h"

namespace skv {

Eviction::Eviction(Window& window, const Ref<Keepling>& keepling, const Ref<FloorList>& floors)
    : _context(window.context()), _window(&window), _keepling(keepling), _floors(floors) {
    const auto popup = _context.windowManager().open<KeeplingEvictingPopupWindow>();
    popup->init(*keepling);
    popup->addEventListenerOnce(SkelEvents::OK, this, &Eviction::onConfirmed);
    popup->addEventListenerOnce(SkelEvents::CANCEL, this, &Eviction::onCancelled);
}

ProductionFloor* Eviction::busyFloor() const {
    for (Floor* floor : *_floors) {
        if (floor->number() == _keepling->workFloor() && floor->inProduction()) return as<ProductionFloor>(floor);
    }
    return nullptr;
}

void Eviction::onConfirmed() {
    const ProductionFloor* floor = busyFloor();
    if (!floor) {
        moveOut();
        return _window->closeWindow();
    }
    _price = floor->finishNowCost();
    const auto confirmation = _context.windowManager().open<PremiumHireConfirmationWindow>();
    confirmation->init(*_keepling->avatar(), _price);
    confirmation->addEventListenerOnce(SkelEvents::OK, this, &Eviction::onPaymentConfirmed);
    confirmation->addEventListenerOnce(SkelEvents::CANCEL, this, &Eviction::onPaymentCancelled);
}

void Eviction::onPaymentConfirmed() {
    // A production that ended while the question was open costs nothing.
    if (Floor* floor = busyFloor()) {
        if (!_context.currencyManager().canAfford(CurrencyType::PREMIUM, _price)) {
            return _window->dispatch<NotEnoughFundsEvent>(SkelEvents::NOT_ENOUGH_FUNDS, CurrencyType::PREMIUM, _price);
        }
        floor->finishProduction();
        _window->dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -_price, std::nullopt,
                                         StatisticSource::PRODUCTION);
        _keepling->sendFireStats(*floor);
        if (floor->floorName() == _keepling->speciality()) {
            _context.achievementManager().progressTiers(
                {SkelAchievements::ACHI7, SkelAchievements::ACHI8, SkelAchievements::ACHI9}, -1);
        }
    }
    moveOut();
    closeTopWindows(1);
    _window->closeWindow();
}

void Eviction::moveOut() {
    if (FriendState* record = _keepling->friendState()) {
        // The resident's record dates from the move-in, and knows nothing of supplies collected since.
        _context.friendManager().updateFriendState(record);
        record->homeFloor = NO_FLOOR;
        _context.friendManager().updateOwnedFriendState(record);
    }
    _window->dispatch<KeeplingEvent>(SkelEvents::MOVE_OUT_KEEPLING, _keepling);
}

// The manager closes the top window as it hears of a move-out, which is the last question asked. The floor's window is
// closed itself rather than counted from the top, since the back key may have put the menu between it and the
// questions.
void Eviction::closeTopWindows(int windows) {
    for (int i = 0; i < windows; ++i) _context.windowManager().removeWindow();
}

}  // namespace skv
