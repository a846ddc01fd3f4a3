#pragma once

#include "play/SavedShelter.h"

namespace test {

// Every bed is taken, nearly every work place too, and each floor is making one good, selling one and waiting to be
// paid for one. A deeper shelter begins with the same floors as a shallower one.
inline SavedShelter fullShelter(int floors, Millis now = VirtualClock::START) {
    using enum skv::FloorType;
    constexpr skv::FloorType PLAN[] = {SHELTER, FOOD, SECURITY, SHELTER, CULTURE, SCIENCE, SHELTER, WORKSHOP};
    constexpr int BEDS = 5;
    constexpr int WORK_PLACES = 3;

    SavedShelter shelter;
    std::vector<int> beds;
    std::vector<int> jobs;
    for (int number = 1; number <= floors; ++number) {
        if (shelter.addFloor(PLAN[(number - 1) % std::size(PLAN)]).type == SHELTER) {
            beds.insert(beds.end(), BEDS, number);
            continue;
        }
        jobs.insert(jobs.end(), WORK_PLACES, number);
        const auto& goods = shelter.addGoods(number);
        goods[0]->state = skv::ProductionStateType::PRODUCTION;
        goods[1]->state = skv::ProductionStateType::SELL;
        goods[2]->state = skv::ProductionStateType::COLLECT;
        goods[0]->productionFinishTime = goods[1]->sellingFinishTime = now + HOUR;
    }
    jobs.resize(beds.size(), skv::NO_FLOOR);
    for (std::size_t i = 0; i < beds.size(); ++i) shelter.addResident(beds[i], jobs[i]);

    // Nothing interrupts, whatever the real date is.
    const Millis farOff = now + 1000 * DAY;
    for (auto& [type, time] : shelter->promotionsState->timesWhenNextPromotionCanOccur) time = farOff;
    shelter->dailyRewardTime = farOff / SECOND;
    return shelter;
}

}  // namespace test
