#pragma once

#include "play/FullShelter.h"
#include "residents/Keepling.h"
#include "residents/arrivals/Street.h"
#include "shelter/Level.h"

namespace test {

// The full shelter with nothing new on its way: the queue on the street is full of couriers, so that no car comes
// for a minute or more, no talent is due, and the clocks show hours, so that what they show stays for a while.
inline SavedShelter steadyShelter(int floors, Millis now = VirtualClock::START) {
    SavedShelter shelter = fullShelter(floors, now);
    for (const auto& floor : shelter->floors) {
        for (const auto& good : floor->productions) {
            for (Millis* deadline : {&good->productionFinishTime, &good->sellingFinishTime}) {
                if (*deadline != 0) *deadline += 9 * HOUR;
            }
        }
    }
    constexpr int FOOD_FLOOR = 2;
    auto& queued = shelter->keeplingQueue->queueState;
    for (int place = 0; place < skv::Street::PLACES; ++place) {
        skv::KeeplingState& courier = shelter.addResident(FOOD_FLOOR);
        shelter->keeplings.pop_back();
        queued.emplace_back(&courier);
        courier.id = 100 + vantor::count(queued);
        courier.desiredFloor = FOOD_FLOOR;
        courier.setHomeFloor(skv::NO_FLOOR);
        courier.animationName = "courier1";
        courier.bonus = vantor::makeRef<skv::Bonus>("GOLD", 77);
    }
    shelter->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = now + 100 * DAY;
    return shelter;
}

// Shows every move that each resident has a clip for once, as a long session would have, and then its own again.
inline void showEveryMove(skv::Level& level) {
    using enum skv::CharacterAnimation::State;
    for (const auto& keepling : *level.keeplings()) {
        skv::CharacterAnimation& figure = *keepling->characterAnimation();
        const skv::CharacterAnimation::State own = figure.currentAnimationStatus();
        for (const auto move : {IDLE1, IDLE2, MOVE_LEFT, MOVE_RIGHT, WAVE, JUMP}) figure.setMove(move);
        figure.setMove(own);
    }
}

// How many times the game has asked whether the network is there, which it does every half minute.
inline long networkChecks(TestPlatform& platform) {
    return std::ranges::count_if(platform.testHttp().requests, [](const platform::HttpRequest& request) {
        return request.url.ends_with("get_current_content_version.php");
    });
}

}  // namespace test
