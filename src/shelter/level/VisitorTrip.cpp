/*
 * Runs a friend's ride as a chain of callbacks: the car is called to the tunnel floor, the first
 * in the queue boards, and on leaving the car he either hands over his gift or goes back to the
 * tunnel. A rich man's gold takes a longer way. It waits in a list while his bubble is shown, and
 * is paid when the bubble hides or when PAY_OUT arrives, whichever comes first.
 */
#include "shelter/level/VisitorTrip.h"

#include "elevators/Elevator.h"
#include "enums/FriendType.h"
#include "enums/SkelAchievements.h"
#include "enums/SkelSounds.h"
#include "enums/StatisticSource.h"
#include "events/KeeplingEvent.h"
#include "events/KeeplingOnFloorEvent.h"
#include "events/ResourceEvent.h"
#include "meta/AchievementManager.h"
#include "popups/friends/AddFriendWindow.h"
#include "residents/Keepling.h"
#include "shelter/level/ElevatorService.h"
#include "shelter/level/Population.h"
#include "shelter/level/VipBonusDraw.h"
#include "social/tunnel/TunnelFloor.h"
#include "ui/windows/WindowManager.h"

namespace skv {

VisitorTrip::VisitorTrip(Shelter& shelter) : LevelConcern(shelter) {
    _context.addEventListener(IContext::PAY_OUT, this, &VisitorTrip::payAtOnce);
}

void VisitorTrip::onNewVisitor(KeeplingEvent& event) {
    _shelter.population->addLivingKeepling(*event.keepling());
    // The answer may be ignored, because readyVisitor tries the draw again for a visitor who found
    // no useful gift on arrival.
    tryRandomizeVIPBonus(_shelter, *event.keepling(), _richmanShare);
}

Keepling* VisitorTrip::readyVisitor(TunnelFloor& floor) const {
    Keepling* visitor = floor.peekKeeplingFromQueue();
    return visitor && tryRandomizeVIPBonus(_shelter, *visitor, _richmanShare) ? visitor : nullptr;
}

void VisitorTrip::fetchFrom(TunnelFloor& floor) {
    constexpr double FLOOR_SCREEN_Y = 435;
    Keepling* visitor = readyVisitor(floor);
    if (!visitor) return;
    const bool booked = _shelter.elevatorService->call({.floor = floor.number(),
                                                        .how = {.teleport = true, .follow = false},
                                                        .onArrived = [this, &floor] { onCarAtTunnel(floor); },
                                                        .onCancelled = [this] { _level.setEnableMoving(true); }});
    // The level is locked and moved only for a booked ride. Without a booking, neither callback
    // could be relied on to unlock it.
    if (!booked) return;
    _level.setEnableMoving(false);
    _level.setY(FLOOR_SCREEN_Y - floor.y());
    _context.windowManager().open<AddFriendWindow>()->init(visitor->avatar(), *visitor->bonus());
}

void VisitorTrip::onCarAtTunnel(TunnelFloor& floor) {
    _level.setEnableMoving(true);
    // The queue is looked at again, since it may have changed while the car was under way. The
    // check also ensures that getKeepling below has somebody to hand out.
    if (!readyVisitor(floor)) return _level.elevatorModeOff();
    _shelter.elevator->setCenterOnElevator(true);
    _shelter.elevatorService->board(
        *floor.getKeepling(), {.onOut = [this, &floor](KeeplingOnFloorEvent& event) { onVisitorOut(floor, event); }});
}

void VisitorTrip::onVisitorOut(TunnelFloor& origin, KeeplingOnFloorEvent& event) {
    Keepling& visitor = *event.keepling();
    // Only the floor drawn with the gift counts as delivery. Let out anywhere else, he returns to
    // the tunnel floor he came from with his bonus untouched.
    if (event.floor() == visitor.desiredFloor()) {
        Floor& floor = *_shelter.floor(event.floor());
        _shelter.elevatorService->reportTransport(StatisticSource::FRIEND);
        _shelter.population->addPasserBy(visitor);
        handOverGift(visitor, floor);
        origin.onKeeplingMovedToFloor(&visitor);
        _level.dispatch(SkelEvents::KEEPLING_ON_FLOOR);
        _shelter.population->watchExit(floor);
        floor.addKeeplingThatWillLeaveToTheRight(&visitor);
        _context.achievementManager().progressTiers(
            {SkelAchievements::ACHI1, SkelAchievements::ACHI2, SkelAchievements::ACHI3});
    } else {
        origin.keeplingBack(&visitor);
    }
    if (!_level.queueEmpty()) _level.dispatchEvent(event);
}

void VisitorTrip::handOverGift(Keepling& visitor, Floor& floor) {
    const Bonus& gift = *visitor.bonus();
    if (gift.type == FriendType::MECHANIC) {
        _level.dispatch(SkelEvents::UPGRADE_ELEVATOR);
    } else if (gift.type == FriendType::MECHANIC2) {
        _level.dispatch(SkelEvents::UPGRADE_ELEVATOR_TO_PREMIUM);
    } else {
        floor.addBonus(&visitor);
    }
    // The sum is noted before the bubble is shown, so that it is already on the list when the
    // bubble hides or PAY_OUT comes.
    if (gift.type == FriendType::RICHMAN) _goldDue.emplace_back(&visitor, gift.parameter);
    visitor.showBonusHud();
    visitor.addEventListenerOnce(SkelEvents::TIMED_HUD_HIDDEN, this, &VisitorTrip::onTimedHudHidden);
    _level.playSound(SkelSounds::VIP_BONUS);
}

void VisitorTrip::onTimedHudHidden(Event& event) {
    Keepling& visitor = *as<Keepling>(event.currentTarget);
    // Visitors with other gifts get here too. They have no entry, and go straight on to the second
    // bubble.
    const auto due = std::ranges::find(_goldDue, &visitor, &GoldDue::first);
    if (due != _goldDue.end()) {
        const int gold = due->second;
        // The entry goes before the payment, so a PAY_OUT that comes later cannot pay the same
        // gold again.
        _goldDue.erase(due);
        payGold(gold, Point{visitor.globalX() + visitor.width() / 2, visitor.globalY() - visitor.height() - 20});
    }
    visitor.showHudWithPartnerAvatar(15);
}

void VisitorTrip::payAtOnce() {
    // The exchange empties the list before the first payment. A bubble that hides afterwards finds
    // no entry, and a second PAY_OUT has nothing to pay.
    for (const auto& [visitor, gold] : std::exchange(_goldDue, {})) payGold(gold, std::nullopt);
}

void VisitorTrip::payGold(int gold, std::optional<Point> from) {
    _level.dispatch<ResourceEvent>(SkelEvents::GOLD, gold, from, StatisticSource::FRIEND);
}

}  // namespace skv
