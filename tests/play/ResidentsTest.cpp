/*
 * Checks how residents are drawn, completed, moved, paid for and let go, mostly by asking the
 * factory for them directly and reading the result. Expected ranges and counts come from the
 * content tables by query, so the tests follow changes in the content. Tests of movement tick the
 * walkers by hand, while those of the courier and the workaholic let the whole game run. Most
 * start from the small saved shelter, whose floor 2 is the one for food.
 */
#include <set>

#include "play/Experts.h"
#include "play/Producing.h"
#include "residents/Courier.h"
#include "residents/CourierCollectFx.h"
#include "residents/KeeplingFactory.h"
#include "residents/Workaholic.h"
#include "support/EventRecorder.h"

namespace {

using namespace skv;
using namespace test;

// One row of the table of drawing rules, picked by its position in the result: 0 for ordinary
// residents, 1 for friends, 2 for premium ones.
struct Rule {
    explicit Rule(int row) : low(column("MinSkill", row)), high(column("MaxSkill", row)), total(column("Total", row)) {}

    static int column(std::string_view name, int row) {
        return std::stoi(contentColumn(concat("SELECT ", name, " FROM KeeplingsGenerating")).at(row));
    }

    // Each skill has to lie within the bounds, ends included, and all together must give the total
    // exactly. With bounds 1 to 5 and a total of 12, skills that add up to 11 fail even though
    // each is in range.
    bool allows(const Keepling& keepling) const {
        int sum = 0;
        for (const FloorType type : PRODUCTION_FLOOR_TYPES) {
            if (keepling.getSkill(type) < low || keepling.getSkill(type) > high) return false;
            sum += keepling.getSkill(type);
        }
        return sum == total;
    }

    int low, high, total;
};

// A tie counts as best, since other skills may equal this one but not exceed it.
bool isBestAt(const Keepling& keepling, FloorType type) {
    return std::ranges::all_of(PRODUCTION_FLOOR_TYPES,
                               [&](FloorType other) { return keepling.getSkill(other) <= keepling.getSkill(type); });
}

// The device id identifies the friend: two records with the same id must give the same resident.
// The avatar also goes in as the look, which the factory may replace.
Ref<KeeplingState> friendRecord(const std::string& deviceId, const std::string& avatar = "") {
    const auto record = makeRef<KeeplingState>();
    record->friendState = makeRef<FriendState>();
    record->friendState->deviceId = deviceId;
    record->animationName = record->friendState->avatar = avatar;
    return record;
}

class ResidentsTest : public PlayTest {
protected:
    KeeplingFactory& factory() const { return context().keeplingFactory(); }

    // One that has asked for its tables, and has none yet.
    Ref<KeeplingFactory> freshFactory() const {
        // The tables arrive after a later initFloorsData and a short wait, so residents made
        // before that are incomplete.
        auto fresh = makeRef<KeeplingFactory>(context());
        fresh->init();
        return fresh;
    }

    Ref<Keepling> walkerAt(double x) const {
        auto walker = factory().createRandomKeepling(NO_FLOOR);
        walker->setX(x);
        walker->setSpeed(3);
        return walker;
    }
};

TEST_F(ResidentsTest, DrawnSkillsObeyTheirRulesAndFavourTheShelter) {
    start(SavedShelter::small());
    const Rule ordinary(0), friendly(1), premium(2);
    const int patience = contentNumber("SELECT Value FROM Parameters WHERE Name = 'KeeplingsWithoutSpecialityQueue'");
    const int foodFloor = floor(2).floorName();
    // How many residents in a row got a speciality for which the shelter has no floor.
    int uselessInARow = 0;
    // Counts and judges in one go, so it must be called once for each resident, in the order
    // drawn. With a patience of 2, two useless specialities in a row pass and a third fails. One
    // who fits the shelter must also have food as a best skill.
    const auto tally = [&](const Keepling& resident) {
        uselessInARow = resident.speciality() == foodFloor ? 0 : uselessInARow + 1;
        return uselessInARow <= patience && (uselessInARow > 0 || isBestAt(resident, FloorType::FOOD));
    };
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed for each round makes a failure repeatable, and the trace names the seed.
        // The count of useless ones runs on through residents and the visitor.
        context().random() = platform::Random(seed);
        for (int i = 0; i < 5; ++i) {
            const auto resident = factory().createRandomKeepling(0);
            ASSERT_TRUE(ordinary.allows(*resident) && tally(*resident));
        }
        const auto visitor = factory().createKeepling(friendRecord(concat("friend", seed)));
        ASSERT_TRUE(friendly.allows(*visitor) && tally(*visitor));
        const auto star = factory().createRandomKeepling(0, true);
        ASSERT_TRUE(premium.allows(*star) && star->getSkill(FloorType::FOOD) == premium.high);
        ASSERT_EQ(star->speciality(), foodFloor);
        const auto workaholic = factory().createRandomWorkaholic(foodFloor, FloorType::FOOD);
        ASSERT_TRUE(premium.allows(*workaholic) && isBestAt(*workaholic, FloorType::FOOD));
        // The star has just received the shelter's own speciality, which ends the run.
        uselessInARow = 0;
    }
}

TEST_F(ResidentsTest, ThoseMadeBeforeTheTablesArriveAreCompletedWithoutRepeats) {
    start(SavedShelter::small());
    const auto early = freshFactory();
    const int looks = contentNumber("SELECT COUNT(*) FROM KeeplingAnimation WHERE Animation LIKE 'female%walk%'");
    const int names = contentNumber("SELECT COUNT(Firstname) FROM KeeplingsName WHERE Sex = 0");
    std::vector<Ref<Keepling>> women;
    // Two more than there are names, so the names run out and some must be used again. Only the
    // first round through them has to be free of repeats.
    for (int i = 0; i < names + 2; ++i) women.push_back(early->createRandomFemale(0));
    const auto visitor = early->createKeepling(friendRecord("friend"));
    early->initFloorsData(level().floors(), 0);
    wait(100);

    std::set<std::string> firstLooks, firstNames;
    for (int i = 0; i < count(women); ++i) {
        EXPECT_EQ(women[i]->id(), i + 2U);
        EXPECT_TRUE(women[i]->specialityType() && !women[i]->firstName().empty() && !women[i]->surname().empty());
        if (i < looks) firstLooks.insert(women[i]->animationName());
        if (i < names) firstNames.insert(women[i]->state()->firstName);
    }
    // A set drops duplicates, so it reaches the full number only if no look came twice before all
    // had been used.
    EXPECT_EQ(count(firstLooks), looks);
    EXPECT_EQ(count(firstNames), names);

    visitor->train(FloorType::FOOD);
    // Copied after the training, so the second record must bring back the trained skills and not
    // merely the ones first drawn.
    const auto skills = std::map<FloorType, int>(*visitor->skills());
    const auto again = early->createKeepling(friendRecord("friend"));
    EXPECT_EQ(again->speciality(), visitor->speciality());
    EXPECT_TRUE(*again->skills() == skills) << "a friend is drawn once, even after a wait";
}

TEST_F(ResidentsTest, ALookFromOutsideIsUsedOnlyIfTheContentHasIt) {
    start(SavedShelter::small());
    const std::string known = factory().createRandomMale(0)->animationName();
    // The folder and the ending are stripped from the avatar's path, and what is left has to be a
    // look that the content knows.
    EXPECT_EQ(factory().createKeepling(friendRecord("a", concat("anims/", known, "_avatar.png")))->animationName(),
              known);

    const auto stranger = factory().createKeepling(friendRecord("b", "../../secret.png"));
    EXPECT_TRUE(factory().hasLook(stranger->animationName()) && stranger->animationName().starts_with("female"));
    const auto record = makeRef<KeeplingState>();
    record->bonus = makeRef<Bonus>(SkelEvents::GOLD, 77);
    record->animationName = "courier99";
    // An unknown look must not cost the courier its bonus: the look is replaced and the 77 stays.
    const auto courier = factory().createCourier(record);
    EXPECT_EQ(courier->bonus()->parameter, 77);
    // A missing picture would be logged when the bubbles get their portraits.
    wait(2500);
}

TEST_F(ResidentsTest, ExpertsNeverShareARowAndRestLongerFurtherDown) {
    SavedShelter shelter = experts::withExpert();
    experts::addExpert(shelter, FloorType::SCIENCE);
    experts::addExpert(shelter, FloorType::FOOD);
    // A lesson given further down must not count against the first expert.
    shelter->keeplings.at(count(shelter->keeplings) - 3)->desiredFloor = shelter.addFloor(FloorType::FOOD).nr;
    start(shelter);
    const auto expertOn = [&](int number) { return floor<CelebrityFloor>(number).celebrity(); };
    EXPECT_NE(expertOn(3)->celebrityId(), expertOn(5)->celebrityId());
    // Depth alone does not lengthen the rest. The science expert on floor 4 waits as long as the
    // one on 3, while the food expert on 5 waits longer.
    EXPECT_EQ(expertOn(4)->wasteTime, expertOn(3)->wasteTime);
    EXPECT_GT(expertOn(5)->wasteTime, expertOn(3)->wasteTime);
    // When no expert is left to hand out for a type, a celebrity still comes back, marked by the
    // id -1.
    EXPECT_EQ(factory().createRandomCelebrity(FloorType::FOOD)->celebrityId(), -1);

    const std::string name = expertOn(5)->fullName();
    restart();
    EXPECT_EQ(expertOn(5)->fullName(), name);
}

TEST_F(ResidentsTest, ALineFormsBehindItsLeaderAndAWandererStaysIndoors) {
    start(SavedShelter::small());
    const auto leader = walkerAt(400), follower = walkerAt(600), wanderer = walkerAt(499);
    const auto led = recordEvents(*leader, {SkelEvents::KEEPLING_WALKED, SkelEvents::KEEPLING_STOPPED});
    const auto followed = recordEvents(*follower, {SkelEvents::KEEPLING_WALKED, SkelEvents::KEEPLING_STOPPED});
    // Adding 60 to this and taking it away again does not give 60.
    leader->walkTo(200.1);
    // The follower starts at 600 and must come to rest 60 behind the leader, at 260.1.
    follower->follow(leader);
    wanderer->wonderAround();
    wanderer->setVisible(false);
    for (int frame = 0; frame < 3000; ++frame) {
        for (const auto& walker : {leader, follower, wanderer}) walker->tick(16);
        // Allows the wanderer 197 to 503. It starts at 499, close to the right end, so a step too
        // far that way would soon show.
        ASSERT_NEAR(wanderer->actualX, 350, 153);
    }
    EXPECT_EQ(led->types, (std::vector<std::string>{"KEEPLING_WALKED", "KEEPLING_STOPPED"}));
    EXPECT_EQ(followed->types, std::vector<std::string>{"KEEPLING_STOPPED"});
    EXPECT_DOUBLE_EQ(follower->x(), 260.1);
    EXPECT_EQ(wanderer->x(), 499) << "out of sight, only the logical position moves";
}

// Destroying a resident lets go of its record, after which it reads as a man; a pooled courier stays whole.
TEST_F(ResidentsTest, ADestroyedResidentLetsGoOfItsRecord) {
    start(SavedShelter::small());
    const auto record = makeRef<KeeplingState>();
    record->sex = SexType::FEMALE;
    // The test's own references keep both residents alive after they are disposed of, so they can
    // still be asked below.
    const Ref<Keepling> resident = factory().createKeepling(record);
    const Ref<Keepling> courier = factory().createRandomCourier(2);
    ASSERT_EQ(resident->sex(), SexType::FEMALE);
    for (Keepling* leaver : {resident.get(), courier.get()}) {
        leaver->removeKeepling();
        factory().disposeKeepling(leaver);
    }
    EXPECT_FALSE(resident->state());
    EXPECT_EQ(resident->sex(), SexType::MALE);
    EXPECT_TRUE(courier->state());
}

TEST_F(ResidentsTest, ACouriersGoldIsPaidOnceEvenIfThePlayerLeavesMeanwhile) {
    start(SavedShelter::small());
    for (const bool leaves : {false, true}) {
        const int gold = money().gold;
        const auto courier = factory().createRandomCourier(2);
        // The returned reference is dropped at once, so the effect has to be kept alive by
        // something else until it has paid.
        makeRef<CourierCollectFx>(context(), floor(2).y(), 250, level(), *courier);
        wait(100);
        // Sent by hand in place of a real walk, so the time until the payment starts here: nothing
        // after 3.7 seconds, all of it by 4.1.
        courier->dispatch(SkelEvents::KEEPLING_WALKED);
        wait(3700);
        EXPECT_EQ(money().gold, gold);
        if (leaves) {
            minimise();
            EXPECT_EQ(saved()->currencies->gold, gold + 250);
        }
        // On the round with the leaving, the gold is already paid, and this wait passes the moment
        // at which it would be paid again.
        wait(400);
        EXPECT_EQ(money().gold, gold + 250);
    }
}

TEST_F(ResidentsTest, AWorkaholicIsWelcomedInTheMiddleAndTouchAlwaysComesBack) {
    start(SavedShelter::small());
    for (const bool interrupted : {false, true}) {
        const int workers = floor(2).numberOfKeeplings();
        // Tab 0 holds the goods, so with two workers the first empty place is tab 3. The second
        // round finds one worker more and moves on by one.
        openProduction(*this, 2, workers + 1);
        tap(findCandidate(*this));
        window(SkelWindows::WORKAHOLIC_HIRE_CONFIRMATION_WINDOW).answerOk();
        waitUntil([&] { return floor(2).numberOfKeeplings() > workers; }, "her to leave the elevator");
        const Keepling& workaholic = *floor(2).keeplings().back();
        if (interrupted) floor(2).checkState();
        waitUntil([&] { return sees(text::PerfectMatch); }, "the welcome");
        // Holds both ways: undisturbed, she stands at exactly 400 for the welcome; after
        // checkState has interrupted her, she must be elsewhere, and the welcome still comes.
        EXPECT_EQ(workaholic.x() == 400, !interrupted);
        wait(2 * SECOND);
    }
    // Succeeds only if the floor takes taps again after both rounds.
    openProduction(*this, 2);
}

}  // namespace
