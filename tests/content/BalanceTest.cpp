/*
 * Plays the game's economy in a small simulation, fed with prices, times and rewards from the
 * built content database, and checks how many floors a player has after an hour, three days and a
 * month. Time moves in glances of ten seconds; at each one the player collects gold, looks after
 * every production floor and digs if possible. Gold, supplies and floors carry over from one visit
 * to the next, so the calls must follow the order of time.
 */
#include <gtest/gtest.h>

#include "data/content/Content.h"
#include "support/TestPlatform.h"

namespace skv {
namespace {

using test::DAY;
using test::HOUR;
using test::Millis;
using test::MINUTE;
using test::SECOND;

// A rough model of a diligent player who buys nothing and spends no diamonds, starting where the first tutorial ends.
// Rewards other than treasures are left out, and so are the waits for residents.
class BalanceTest : public testing::Test {
protected:
    BalanceTest() {
        content->init(test::assetsFolder() + "/content.s3db");
        addProductionFloor();
    }

    // Plays one visit, from one moment up to but not including the other. Stages are stored as end
    // times, so whatever finished while the player was away is dealt with in the first glances of
    // the next visit.
    void play(Millis from, Millis to) {
        for (now = from; now < to; now += GLANCE) {
            gold += COURIER_GOLD_A_GLANCE;
            for (Floor& floor : production) tend(floor, to - now);
            dig();
        }
    }

    void visitFourTimesADay(int firstDay, int endDay) {
        for (int day = firstDay; day < endDay; ++day) {
            supplies += 2;
            // A visit of 8 minutes has 48 glances and so brings 288 gold from couriers alone.
            for (const int hour : {1, 5, 9, 14}) play(day * DAY + hour * HOUR, day * DAY + hour * HOUR + 8 * MINUTE);
        }
    }

    int floors = 2;

private:
    static constexpr Millis GLANCE = 10 * SECOND;
    static constexpr int COURIER_GOLD_A_GLANCE = 6;

    enum class Stage { IDLE, MAKING, SELLING };
    struct Slot {
        ProductionRow row;
        Stage stage = Stage::IDLE;
        // The moment the current stage ends; it has no meaning while the slot is idle.
        Millis until = 0;
    };
    using Floor = std::array<Slot, 3>;

    template <class Value>
    Value get(const Answer<Value>& answer) {
        while (platform.loop->hasPostedTasks()) platform.turn();
        return answer->getResult().value();
    }

    void addProductionFloor() {
        // The slot is added first, so the size of the list is already the new floor's number,
        // counted from 1.
        Floor& floor = production.emplace_back();
        for (int slot = 0; slot < 3; ++slot)
            floor[slot].row = get(content->getProduction(std::ssize(production), slot + 1));
    }

    // Moves each slot on by at most one stage and then starts at most one new good. Sales begin
    // when the player sees the finished good, not when it was finished.
    void tend(Floor& floor, Millis timeLeft) {
        Slot* choice = nullptr;
        for (Slot& slot : floor) {
            // Unlocking is paid once: the price in this copy of the row becomes 0, which also
            // marks the slot as open. A slot that is free from the start costs nothing here.
            if (slot.row.unlockCost <= supplies) supplies -= std::exchange(slot.row.unlockCost, 0);
            if (slot.stage == Stage::MAKING && now >= slot.until) {
                slot = {slot.row, Stage::SELLING, now + cut<Millis>(slot.row.sellingTimeMin * MINUTE)};
            } else if (slot.stage == Stage::SELLING && now >= slot.until) {
                gold += slot.row.reward;
                slot.stage = Stage::IDLE;
            }
            // The best good that is ready before leaving, or else the best of all.
            const auto inTime = [&](const Slot& good) { return good.row.productionTimeMin * MINUTE < timeLeft; };
            const bool open = slot.stage == Stage::IDLE && slot.row.unlockCost == 0;
            // Later slots count as better. With 5 minutes left and goods of 3, 4 and 60 minutes,
            // the second is chosen; with 10, 20 and 60 none is ready in time, so the third is.
            if (open && (!choice || inTime(slot) || !inTime(*choice))) choice = &slot;
        }
        // A floor makes one good at a time, while its other slots may be selling.
        if (choice && std::ranges::count(floor, Stage::MAKING, &Slot::stage) == 0) {
            *choice = {choice->row, Stage::MAKING, now + cut<Millis>(choice->row.productionTimeMin * MINUTE)};
        }
    }

    void dig() {
        // The price of the next floor is kept until it is paid, so it is not looked up at every
        // glance.
        if (!next) next = get(content->getNewFloorData(floors));
        if (now < diggingUntil || gold < next->buildCost || supplies < next->buildCostSupplies) return;
        gold -= next->buildCost;
        supplies -= next->buildCostSupplies;
        // A floor counts as soon as it is paid for; the building time only holds up the next dig.
        // Going from 2 floors to 3 adds no production, from 3 to 4 does.
        diggingUntil = now + cut<Millis>(next->buildTimeHours * HOUR);
        next.reset();
        // The other half are homes, tunnels and experts' floors.
        if (++floors % 2 == 0) addProductionFloor();
        const TreasureRow treasure = get(content->getTreasureById(floors));
        // The row found by this id may belong to another floor, in which case nothing is paid out.
        if (treasure.floorNumber != floors) return;
        gold += treasure.rewardGold;
        supplies += treasure.rewardSupplies;
    }

    test::TestPlatform platform;
    Ref<Content> content = makeRef<Content>(platform);
    std::vector<Floor> production;
    std::optional<NewFloorRow> next;
    Millis now = 0;
    Millis diggingUntil = 0;
    int gold = 0;
    int supplies = 0;
};

TEST_F(BalanceTest, AShelterGrowsAtTheIntendedPace) {
    // The first hour is played without a break, and the first daily visit starts just where it
    // ends.
    play(5 * MINUTE, HOUR);
    EXPECT_NEAR(floors, 6, 1) << "after an hour";
    visitFourTimesADay(0, 3);
    EXPECT_NEAR(floors, 15, 2) << "after three days";
    visitFourTimesADay(3, 30);
    EXPECT_NEAR(floors, 35, 3) << "after a month";
}

}  // namespace
}  // namespace skv
