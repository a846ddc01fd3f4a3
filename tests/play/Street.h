#pragma once

#include "elevators/Elevator.h"
#include "hud/GUI.h"
#include "play/Player.h"
#include "residents/Keepling.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "residents/arrivals/NextKeeplingSign.h"

// What a player does on the street and with the elevator.
namespace test::street {

inline skv::KeeplingQueueManager& queue(Player& player) {
    return *player.level().keeplingQueueManager();
}

inline skv::Elevator& elevator(Player& player) {
    return *player.level().getElevator();
}

// The small shelter, with no premium resident due.
inline SavedShelter quietShelter() {
    SavedShelter shelter = SavedShelter::small();
    shelter->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START + 100 * DAY;
    return shelter;
}

// Someone at the end of the saved queue, bound for that floor.
inline skv::KeeplingState& addArrival(SavedShelter& shelter, int floor) {
    auto& queued = shelter->keeplingQueue->queueState;
    skv::KeeplingState& arrival = shelter.addResident(floor);
    queued.emplace_back(&arrival);
    shelter->keeplings.pop_back();
    arrival.id = 100 + vantor::count(queued);
    arrival.desiredFloor = floor;
    return arrival;
}

inline void addCourier(SavedShelter& shelter, int floor) {
    skv::KeeplingState& courier = addArrival(shelter, floor);
    courier.setHomeFloor(skv::NO_FLOOR);
    courier.animationName = "courier1";
    courier.bonus = vantor::makeRef<skv::Bonus>("GOLD", 77);
}

inline void lookAtStreet(Player& player) {
    player.level().setVelocity(0);
    player.level().setY(-560);
    player.wait(100);
}

inline void tapQueue(Player& player) {
    lookAtStreet(player);
    player.tapAt({player.level().x() + 300, player.level().y() + 990});
}

// The car standing at the first floor.
inline void tapCar(Player& player) {
    lookAtStreet(player);
    player.tapAt({player.level().x() + 60, player.level().y() + elevator(player).y() + 150});
}

inline void tapSign(Player& player) {
    lookAtStreet(player);
    player.tap(player.level().nextKeeplingSign()->board());
}

inline void waitUntilBoarded(Player& player) {
    player.waitUntil([&] { return elevator(player).keeplingInside(); }, "the passenger to board");
}

inline void sendDown(Player& player) {
    waitUntilBoarded(player);
    player.tap(player.game().gui->getElevatorButton());
}

inline void waitUntilOut(Player& player) {
    player.waitUntil([&] { return !elevator(player).keepling(); }, "the passenger to get out");
}

// Calls the elevator for the front of the queue, and sees the trip through.
inline void carryDown(Player& player) {
    tapQueue(player);
    sendDown(player);
    waitUntilOut(player);
}

}  // namespace test::street
