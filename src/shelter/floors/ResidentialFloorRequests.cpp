// The window of a residential floor, and what the player asks for in it.
#include "assets/SoundManager.h"
#include "enums/SkelSounds.h"
#include "enums/ZentraStatisticsEvents.h"
#include "enums/ZentraStatisticsTypes.h"
#include "events/KeeplingEvent.h"
#include "events/MoveInKeeplingEvent.h"
#include "events/NotEnoughFundsEvent.h"
#include "events/ResourceEvent.h"
#include "events/SetLevelYEvent.h"
#include "popups/floors/ResidentialFloorWindow.h"
#include "residents/Courier.h"
#include "residents/KeeplingFactory.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/floors/ResidentialFloor.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/production/ProductionFloor.h"
#include "social/FriendManager.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// How far above the bottom of the screen the floor's top lies while its window is open.
constexpr double FLOOR_ABOVE_WINDOW = 878;
// The friends tutorial needs room for two.
constexpr int MOST_RESIDENTS_FOR_FRIENDS_TUTORIAL = 3;

}  // namespace

// Remembers the tapped floor, which the window's handlers work on, may start a tutorial or
// promotion, then moves the level and opens the window. _floor is not cleared when the window
// closes, so fillWindow() also checks that the window is up.
void ResidentialFloorManager::onFloorClicked(Floor* floor) {
    auto* home = as<ResidentialFloor>(floor);
    if (!home) return;
    _floor = home;
    ++_context.residentialWindowCounter;

    // The friends tutorial needs 5 - 3 = 2 places on offer and does not start on the floor
    // registered first, at index 0. The hire promotion waits until that tutorial is completed.
    const TutorialState& done = _context.tutorialState();
    // It moves two friends in, into places that the window offers: a place kept for someone on his way is not one.
    if (!done.tutorialFriendsCompleted && indexOf(_residentialFloors, home).value_or(0) >= 1 &&
        placesOffered(*home) >= Floor::PLACES - MOST_RESIDENTS_FOR_FRIENDS_TUTORIAL) {
        dispatch(SkelEvents::START_FRIENDS_TUTORIAL);
    }
    if (!done.hireSpecialistPromotionCompleted && done.tutorialFriendsCompleted &&
        home->numberOfKeeplingsThatCanBeAdded() > 0) {
        dispatch(SkelEvents::START_HIRE_PROMOTION);
    }
    // With the floor at y 300 and a height of 1000 the level goes to -178, which puts the floor at
    // 122, 878 above the bottom.
    dispatch<SetLevelYEvent>(-home->y() + _context.bounds().height - FLOOR_ABOVE_WINDOW);

    using Self = ResidentialFloorManager;
    const auto window = _context.windowManager().open<ResidentialFloorWindow>();
    window->addEventListener(SkelEvents::MOVE_OUT_KEEPLING, this, &Self::onMoveOut);
    window->addEventListener(SkelEvents::ELEVATOR_MODE, this, &Self::onCallElevator);
    window->addEventListener(SkelEvents::ADD_SKILLED_KEEPLING, this, &Self::onInstantMoveIn);
    window->addEventListener(SkelEvents::MOVE_IN_FRIEND, this, &Self::onFriendMoveIn);
    window->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &Self::restoreLevelY);
    window->addEventListener(SkelEvents::PREMIUM_CURRENCY, this, &Self::passOn);
    window->addEventListener(SkelEvents::NOT_ENOUGH_FUNDS, this, &Self::passOn);
    fillWindow();
    window->setFirstFreeTab();
    _context.soundManager().startFloorTypeSpecificSound(home->type());
}

// Does nothing before a floor has been tapped or while the window is not up, so the schedule and
// late price answers can call it at any time.
void ResidentialFloorManager::fillWindow() {
    WindowManager& windows = _context.windowManager();
    if (!_floor || !windows.areAnyOfWindowsUp({ResidentialFloorWindow::NAME})) return;
    const int number = _floor->number();

    std::vector<Ref<Keepling>> residents;
    // Picked by home number, so residents at work on another floor are included.
    for (Keepling* keepling : *_keeplings) {
        if (keepling->homeFloor() == number) residents.emplace_back(keepling);
    }

    MoveInOffer offer{.instantPrice = _floor->instantKeeplingPrice,
                      .keptPlaces = _keeplingQueueManager->placesKeptOn(number)};
    const auto& queue = _keeplingQueueManager->waitingKeeplings();
    // Couriers stand in the same queue and are skipped. Somebody in the queue goes before a
    // scheduled arrival and has no countdown; firstInQueue tells whether he is at its head.
    const auto queued = std::ranges::find_if(
        queue, [number](Keepling* keepling) { return !as<Courier>(keepling) && keepling->desiredFloor() == number; });
    if (queued != queue.end()) {
        offer.waitingAvatar = (*queued)->avatar();
        offer.firstInQueue = queued == queue.begin();
    } else if (const Arrival* arrival = arrivalFor(number)) {
        offer.waitingAvatar = arrival->keepling->avatar();
        // 60000 means a minute left. It falls below zero once he is due, and stays close to NEVER
        // while his wait is being looked up.
        offer.millisUntilArrival = arrival->time - static_cast<double>(_context.now());
    }
    windows.find<ResidentialFloorWindow>()->initResidentialFloorWindow(residents, _floors, offer);
}

// Free places that nobody on his way keeps.
int ResidentialFloorManager::placesOffered(const Floor& floor) const {
    return floor.numberOfKeeplingsThatCanBeAdded() - _keeplingQueueManager->placesKeptOn(floor.number());
}

void ResidentialFloorManager::restoreLevelY() {
    dispatch(SkelEvents::RESTORE_LEVEL_Y);
}

// The request reaches the game by way of the level, and must not also rise to it from the window.
void ResidentialFloorManager::passOn(Event& event) {
    dispatchEvent(event);
    event.stopImmediatePropagation();
}

void ResidentialFloorManager::onMoveOut(KeeplingEvent& event) {
    const Keepling& keepling = *event.keepling();
    keepling.sendKeeplingsStats(StatisticSource::MOVE_OUT_KEEPLING);
    restoreLevelY();
    _context.windowManager().removeWindow();
    // The count goes down only for somebody without a job, since the test before it guards the
    // decrement. At 0 the last jobless resident has gone, and the production floors are looked
    // over.
    if (keepling.workFloor() <= 0 && --_context.numberOfFreeKeeplings == 0) checkProductionFloors();
    // Passed on last, so whoever answers finds the count already updated.
    passOn(event);
}

void ResidentialFloorManager::onCallElevator(Event& event) {
    event.stopImmediatePropagation();
    _context.windowManager().removeWindow();
    dispatch(SkelEvents::ELEVATOR_MODE);
}

void ResidentialFloorManager::onInstantMoveIn(Event& event) {
    event.stopImmediatePropagation();
    // The places may have changed since the window was filled, so it is refreshed and nothing is
    // sold.
    if (placesOffered(*_floor) <= 0) return fillWindow();
    const auto report = [this](std::string_view step) {
        _context.zentraIntegrationManager().report(step, ZentraStatisticsTypes::BUY_KEEPLING, std::nullopt,
                                                   ZentraStatisticsTypes::FALSE);
    };
    const int price = _floor->instantKeeplingPrice;
    // An attempt is reported even if the diamonds then fall short; that way out leaves the
    // residents and the candidate as they were.
    report(ZentraStatisticsEvents::BUY_ATTEMPT);
    if (!_context.currencyManager().canAfford(CurrencyType::PREMIUM, price)) {
        return dispatch<NotEnoughFundsEvent>(SkelEvents::NOT_ENOUGH_FUNDS, CurrencyType::PREMIUM, price);
    }
    report(ZentraStatisticsEvents::BUY_SUCCESS);
    _context.statistics().sendPaymentStatistics(StatisticSource::KEEPLING, 1, toString(CurrencyType::PREMIUM), 0, 0,
                                                {{"promotion", 0}, {"cost", price}, {"level", count(*_floors)}});

    // The charge saves the game, so he moves in before it.
    const Ref<Keepling> keepling = _context.nextInstantKeepling;
    moveIn(keepling);
    dispatch<ResourceEvent>(SkelEvents::PREMIUM_CURRENCY, -price, std::nullopt, StatisticSource::KEEPLING);
    keepling->sendMovieInStats(StatisticSource::BOUGHT, *_floor);
    // Replaced only now, with the local Ref holding the one just bought. Left in place, he would
    // be offered a second time.
    makeInstantKeepling();
    finishMoveIn();
}

void ResidentialFloorManager::onFriendMoveIn(MoveInKeeplingEvent& event) {
    if (placesOffered(*_floor) <= 0) {
        _context.keeplingFactory().disposeKeepling(event.keepling);
        return fillWindow();
    }
    event.keepling->sendMovieInStats(StatisticSource::FRIEND, *_floor);
    moveIn(event.keepling);
    _context.friendManager().updateOwnedFriendState(event.keepling->friendState());
    finishMoveIn();
}

void ResidentialFloorManager::moveIn(Keepling* keepling) {
    // Listed first, as fillWindow() gathers the residents from this list.
    // addKeeplingFromTheRight() then registers him on the floor and, through the residential
    // setKeepling(), raises the count of free residents that finishMoveIn() reads.
    _keeplings->emplace_back(keepling);
    _floor->addKeeplingFromTheRight(keepling);
    keepling->showTimedHudWithHead();
}

void ResidentialFloorManager::finishMoveIn() {
    const int number = _floor->number();
    // If that was the last place, those in the queue for this floor are let go, along with its
    // arrival on the schedule. With nobody in the queue, the next advanceSchedule() drops the
    // arrival.
    if (_floor->numberOfKeeplingsThatCanBeAdded() <= 0 &&
        _keeplingQueueManager->numberOfKeeplingsWaitingToFloor(number) > 0) {
        _keeplingQueueManager->leaveKeeplingsWaitingToFloor(number);
        dropArrivalFor(number);
    }
    if (auto* window = _context.windowManager().find<ResidentialFloorWindow>()) window->setFirstFreeTab();
    dispatch(SkelEvents::MOVED_IN_SKILLED_KEEPLING);
    fillWindow();
    _context.soundManager().startSound(SkelSounds::KEEPLING_MOVE_IN);
    // Exactly 1 means the newcomer is the only one without a job, so there was nobody to hire
    // before him. This is the counterpart of the count reaching 0 in onMoveOut().
    if (_context.numberOfFreeKeeplings == 1) checkProductionFloors();
}

// Their hire markers show only while somebody has no job.
void ResidentialFloorManager::checkProductionFloors() {
    // The loop runs over a snapshot, so checkState() can alter the list without upsetting it.
    for (Floor* floor : _floors->snapshot()) {
        if (as<ProductionFloor>(floor)) floor->checkState();
    }
}

}  // namespace skv
