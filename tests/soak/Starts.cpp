/*
 * Builds a saved shelter by drawing each choice from the one generator that the caller passes in,
 * so an added or reordered draw changes all that come after it. Floors go in first and leave
 * behind lists of free beds and jobs. Residents then use up those lists, and goods follow last
 * because they go only to floors that have staff by then.
 */
#include "soak/Starts.h"

#include "play/Experts.h"

namespace test {

using namespace skv;

namespace {

// The first tunnel stands alone; from the second on they repeat at a fixed distance. If the second
// were 20 and the offset 15, floors 20, 35 and 50 would match. Without the lower bound floor 5
// would too, since -15 % 15 is 0.
bool isTunnelFloor(int number) {
    const auto parameter = [](const char* name) {
        return contentNumber(concat("SELECT Value FROM Parameters WHERE Name = '", name, "'"));
    };
    const int second = parameter("SecondTunnelFloor");
    return number == parameter("FirstTunnelFloor") ||
           (number >= second && (number - second) % parameter("TunnelOffset") == 0);
}

void stockAtRandom(platform::Random& dice, std::vector<Ref<ProductionState>>& goods) {
    using enum ProductionStateType;
    // Only one good of a floor is in the making at a time.
    static constexpr std::array FIRST = {FREE, PRODUCTION, READY_TO_SELL, SELL, COLLECT};
    static constexpr std::array OTHERS = {FREE, FREE, SELL, COLLECT};
    for (const auto& good : goods) {
        good->state = good->slot == 1 ? dice.pick(FIRST) : dice.pick(OTHERS);
        // A good that is being made or sold must be unlocked, so chance decides only for a free
        // one outside slot 1.
        good->unlocked = good->slot == 1 || good->state != FREE || dice.below(2);
        const Millis end = VirtualClock::START + dice.below(10 * MINUTE);
        if (good->state == PRODUCTION) good->productionFinishTime = end;
        if (good->state == SELL) good->sellingFinishTime = end;
    }
}

void leaveThingsDue(platform::Random& dice, const SavedShelter& shelter) {
    TutorialState& done = *shelter->tutorialState;
    for (bool* flag :
         {&done.tutorialFriendsCompleted, &done.tutorialTunnelCompleted, &done.tutorialCelebritiesCompleted,
          &done.tutorialWorkaholicCompleted, &done.hireSpecialistPromotionCompleted,
          &done.constructionPromotionCompleted, &done.productionPromotionCompleted, &done.sellPromotionCompleted,
          &done.unlockPromotionCompleted, &shelter->hasRatedTheGame}) {
        *flag = dice.below(2);
    }
    done.tutorialCouriersShowCount = dice.below(4);
    shelter->promotionsState = makeRef<PromotionsState>();
    shelter->sessionCount = dice.below(30);
    shelter->rewardDay = dice.below(7);
    // In seconds, unlike the finish times above, which are in milliseconds. It lies one day before
    // the clock starts.
    shelter->dailyRewardTime = (VirtualClock::START - DAY) / SECOND;
}

}  // namespace

SavedShelter randomShelter(platform::Random& dice, int floors) {
    SavedShelter shelter = SavedShelter::small();
    std::vector<int> vacancies = {2, 2};
    std::vector<int> beds = {1, 1};
    int kinds = 0;
    int studies = 0;
    for (int number = 3; number <= floors; ++number) {
        if (isTunnelFloor(number)) {
            shelter.addFloor(FloorType::TUNNEL).tunnelState = makeRef<TunnelState>();
        } else if (number % 9 == 8) {
            experts::addExpert(shelter, PRODUCTION_FLOOR_TYPES[studies++ % PRODUCTION_FLOOR_TYPES.size()]);
        } else if (dice.below(5) < 2) {
            shelter.addFloor(FloorType::SHELTER);
            beds.insert(beds.end(), Floor::PLACES, number);
        } else {
            shelter.addFloor(PRODUCTION_FLOOR_TYPES[++kinds % PRODUCTION_FLOOR_TYPES.size()]);
            vacancies.insert(vacancies.end(), 3, number);
        }
    }
    // Between 5 and 10, the number of beds in ten that are filled on average. At 10 no roll can
    // reach it, so every bed is taken.
    const int crowding = 5 + dice.below(6);
    for (const int home : beds) {
        if (dice.below(10) >= crowding) continue;
        int work = NO_FLOOR;
        if (!vacancies.empty() && dice.below(4) > 0) {
            const auto vacancy = vacancies.begin() + dice.below(count(vacancies));
            work = *vacancy;
            // Each entry stands for one job, so it goes once it is given away.
            vacancies.erase(vacancy);
        }
        shelter.addResident(home, work);
    }
    for (const auto& floor : shelter->floors) {
        const bool staffed = std::ranges::count(shelter->keeplings, floor->nr, &KeeplingState::workFloor) > 0;
        if (staffed && floor->id != 0) stockAtRandom(dice, shelter.addGoods(floor->nr));
    }

    static constexpr std::array PURSES = {0, 3, 30, 1000};
    shelter->currencies->gold = 1000 * dice.pick(PURSES);
    shelter->currencies->premium = dice.pick(PURSES);
    shelter->currencies->social = dice.pick(PURSES);
    if (dice.below(4) > 0) leaveThingsDue(dice, shelter);
    return shelter;
}

}  // namespace test
