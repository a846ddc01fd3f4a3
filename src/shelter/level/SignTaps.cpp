/*
 * Turns a tap on the sign into an offer and carries out an accepted speed-up. The tap handler
 * picks the offer, offerSpeedUp opens the window if the wait and the car allow it, and
 * onSpeedUpAccepted checks the funds, hurries the resident and takes the payment.
 */
#include "shelter/level/SignTaps.h"

#include "elevators/Elevator.h"
#include "enums/GameMode.h"
#include "enums/StatisticSource.h"
#include "popups/arrivals/SpeedUpMoveInKeeplingWindow.h"
#include "residents/CelebrityFloorManager.h"
#include "residents/Keepling.h"
#include "residents/arrivals/NextKeeplingSign.h"
#include "shelter/floors/ResidentialFloorManager.h"
#include "shelter/level/OfferDelivery.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void SignTaps::onNewKeeplingSignClicked() {
    if (_context.gameMode != GameMode::STANDARD_MODE || _shelter.celebrityManager->isTraining()) return;
    if (_shelter.sign->hasRoomInShelters()) {
        offerSpeedUp();
    } else {
        _shelter.offerDelivery->startKeeplingFamilyPromotion(OfferDelivery::Origin::SIGN);
    }
}

void SignTaps::offerSpeedUp() {
    // A shorter wait is not worth paying for.
    constexpr double SHORTEST_WAIT_MILLIS = 3000;
    const auto next = _shelter.residentialManager->getKeeplingAndTimeForCloserOne();
    if (!next || !_shelter.elevator->isReadyToStart()) return;
    // The time is a moment, not a duration. With the clock at 10000, an arrival at 13000 is not
    // offered, one at 13001 is.
    if (next->time - static_cast<double>(_context.now()) <= SHORTEST_WAIT_MILLIS) return;

    const auto window = _context.windowManager().open<SpeedUpMoveInKeeplingWindow>();
    window->init(next->keepling, cut<std::int64_t>(next->time), _speedUpCost);
    window->addEventListenerOnce(SkelEvents::OK, this, &SignTaps::onSpeedUpAccepted);
}

void SignTaps::onSpeedUpAccepted(Event& event) {
    // Leaves before anything has changed if the diamonds do not suffice.
    if (!checkFunds(CurrencyType::PREMIUM, _speedUpCost)) return;
    _level.elevatorModeOff();
    _shelter.sign->blockForTouching();
    const auto* window = as<SpeedUpMoveInKeeplingWindow>(event.currentTarget);
    _shelter.residentialManager->speedUpMovingInKeepling(window->getKeeplingThatIsSpeededUp());
    // Paying saves the game, so it comes after the move has been hurried.
    payDiamonds(_speedUpCost, StatisticSource::SPEED_UP_MOVE_IN_KEEPLING, StatisticSource::SPEED_UP_MOVE_IN_KEEPLING);
}

}  // namespace skv
