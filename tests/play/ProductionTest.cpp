/*
 * Plays a production floor through its window and through taps on the floor, from a free slot by
 * way of work, sale and collection back to a free slot. A test first shapes the saved shelter and
 * then calls start with it; from there it reads the running game through slot(), money() and
 * bakery(). Time is moved by wait, skip or restart, so the deadlines in the save and the order of
 * those calls decide which state a good is in. Several tests leave the game halfway to see what
 * the save holds.
 */
#include "play/Producing.h"
#include "support/TestServer.h"
#include "utils/Base64.h"

namespace test {
namespace {

using namespace skv;
using enum ProductionStateType;

class Production : public PlayTest {
protected:
    Production() {
        shelter.addFloor(FloorType::SHELTER);
        shelter.addFloor(FloorType::FOOD);
        shelter.addResident(1, 2);
    }

    FloorState& savedFloor() { return *shelter->floors[1]; }
    // Looked up on each call, so a test can go on using it after restart() without holding a
    // reference from the run before.
    ProductionFloor& bakery() { return floor<ProductionFloor>(2); }
    ProductionInfo& slot(int index = 0) { return *bakery().productions().at(index); }
    // Opens the window at the goods and taps the button of a row, counted from 0. What the tap
    // does depends on the slot: it starts a free good, hurries one in production and unlocks a
    // locked one.
    void press(int row) { tap(openProduction(*this, 2).getHireButton(row)); }

    SavedShelter shelter;
};

// Three residents work here, with skills 3, 10 and 0. The expected sum has no term for skill 0, so
// that worker must add nothing.
TEST_F(Production, AGoodMakesItsRoundAcrossRestartsAndPaysTheRewardWithEachWorkersBonusRoundedUp) {
    (*shelter->keeplings[0]->skills)[FloorType::FOOD] = 3;
    (*shelter.addResident(1, 2).skills)[FloorType::FOOD] = 10;
    (*shelter.addResident(1, 2).skills)[FloorType::FOOD] = 0;
    start(shelter);
    const int gold = money().gold;
    const int reward = contentNumber("SELECT Reward FROM GoodsParameters WHERE FloorNumber = 1 AND SlotNumber = 1");
    // Adding 99 before the whole-number division rounds up: a reward of 10 with a bonus of 25
    // percent gives (250 + 99) / 100 = 3. Each worker's share is rounded by itself, so two such
    // workers bring 6, not 5.
    const auto bonusAt = [&](int skill) {
        return (reward * contentNumber(concat("SELECT Bonus FROM SkillBonus WHERE SkillLevel = ", skill)) + 99) / 100;
    };

    press(0);
    wait(600);
    EXPECT_EQ(slot().state(), PRODUCTION);
    // Stops five seconds short of the production time, so the good must still be in work after the
    // restart; the skip then carries it past its end.
    restart(slot().productionTime() * SECOND - 5 * SECOND);
    EXPECT_EQ(slot().state(), PRODUCTION);
    skip(5 * SECOND);
    EXPECT_EQ(slot().state(), READY_TO_SELL);

    tapFloor(2);
    wait(SECOND);
    EXPECT_EQ(slot().state(), SELL);
    EXPECT_FALSE(windows().getWindowAtTop());
    restart(slot().sellingTime() * SECOND);
    EXPECT_EQ(slot().state(), COLLECT);

    tapFloor(2);
    // The slot is free again before the gold counts. After 5.2 seconds the balance must still be
    // the old one, and half a second later it must hold reward and bonuses together.
    wait(5200);
    EXPECT_EQ(slot().state(), FREE);
    EXPECT_EQ(money().gold, gold);
    wait(500);
    EXPECT_EQ(money().gold, gold + reward + bonusAt(3) + bonusAt(10));
}

TEST_F(Production, GoldThatIsStillFlyingIsPaidOnceWhenTheGameIsLeft) {
    stock(savedFloor(), {COLLECT, COLLECT});
    start(shelter);
    const int expected = money().gold + bakery().collectCount(&slot(0)) + bakery().collectCount(&slot(1));
    tapFloor(2);
    wait(SECOND);

    minimise();
    EXPECT_EQ(saved()->currencies->gold, expected);
    // Longer than the 5.7 seconds in which a collected good pays out, so a second payment of the
    // same gold would show.
    wait(6 * SECOND);
    EXPECT_EQ(money().gold, expected);
}

// Leaving pays the flying gold out while it saves, which reports it; that report is stored with the others.
TEST_F(Production, TheReportOfGoldPaidOutOnLeavingReachesTheNextRun) {
    stock(savedFloor(), {COLLECT});
    start(shelter);
    const std::string amount = concat("\"amount\":", bakery().collectCount(&slot(0)));
    const auto isTheReport = [&](std::string_view json) {
        return json.find("\"source\":\"store\"") != json.npos && json.find(amount) != json.npos;
    };
    tapFloor(2);
    wait(SECOND);
    // Nothing is reported while the gold still flies, so the report looked for below can come only
    // from leaving.
    EXPECT_TRUE(statistics({"\"source\":\"store\""}).empty());
    quit();

    TestServer host;
    // Set after quit(), so what reaches this host comes from the second run, which must have found
    // the report in storage.
    server = &host;
    start();
    waitUntil(
        [&] {
            return std::ranges::any_of(host.statistics().packages(), [&](const std::string& package) {
                return isTheReport(Base64::decode(package));
            });
        },
        "the report of the gold");
    // The host is a local object whose address the test keeps in server, so the game ends before
    // the host goes out of scope.
    kill();
}

TEST_F(Production, AGoodOnItsWayToTheClockKeepsTheFloorBusy) {
    shelter.addResident(1, 2);
    start(shelter);
    press(0);
    // Follows the press without a wait, so the floor is clicked while the good is still on its
    // way.
    bakery().click();

    auto& reopened = window<ProductionWindow>();
    EXPECT_FALSE(reach(*reopened.getProductionSlot(1)));
    EXPECT_TRUE(sees(text::OtherGoodInProduction));
}

TEST_F(Production, DiamondsSkipBothProductionAndSaleButOnlyWhenTheySuffice) {
    stock(savedFloor(), {PRODUCTION});
    shelter->currencies->premium = 2;
    start(shelter);
    // Both values are read before the refused press, which must change neither the diamonds nor
    // the deadline.
    const int cost = slot().speedCost();
    const Millis deadline = slot().productionFinishTime();

    press(0);
    window(SkelWindows::NOT_ENOUGH_FUNDS_WINDOW);
    EXPECT_EQ(money().premium, 2);
    EXPECT_EQ(slot().productionFinishTime(), deadline);

    windows().removeAll();
    // Exactly the price, so the balance has to end at 0. One payment takes the good from
    // PRODUCTION straight to COLLECT, past the sale.
    money().premium = cost;
    press(0);
    EXPECT_EQ(statistics({"produce_and_store", "promotion"}).size(), 1);
    kill();
    start();
    EXPECT_EQ(money().premium, 0);
    EXPECT_EQ(slot().state(), COLLECT);
}

TEST_F(Production, HurryingWhatHasFinishedMeanwhileCostsNothing) {
    stock(savedFloor(), {PRODUCTION});
    start(shelter);
    auto& opened = openProduction(*this, 2);
    // The stocked good ends ten minutes after the start, so it finishes behind the open window.
    // The tap then falls on a button that was shown for hurrying it.
    skip(10 * MINUTE);
    tap(opened.getHireButton(0));
    waitForNoWindow();
    EXPECT_EQ(money().premium, shelter->currencies->premium);
    EXPECT_EQ(slot().state(), READY_TO_SELL);
}

TEST_F(Production, SuppliesUnlockASlotForGood) {
    stock(savedFloor(), {FREE, FREE, FREE}, 8);
    savedFloor().productions[1]->unlocked = false;
    shelter->currencies->social = 0;
    start(shelter);

    press(1);
    window(SkelWindows::NOT_ENOUGH_FUNDS_WINDOW);
    EXPECT_FALSE(slot(1).unlocked());

    // The supplies are taken before the slot opens.
    struct Witness : RefCounted {
        // Notes at each charge whether the slot was still locked. The one entry expected below
        // proves both the order and that a single charge was made.
        void onCharge() { lockedWhenCharged.push_back(!slot->unlocked()); }
        ProductionInfo* slot = nullptr;
        std::vector<bool> lockedWhenCharged;
    };
    const auto witness = makeRef<Witness>();
    witness->slot = &slot(1);
    level().addEventListener(SkelEvents::SOCIAL_CURRENCY, witness.get(), &Witness::onCharge);
    windows().removeAll();
    // One more than the price, so the 1 left after the restart shows that the exact cost was taken
    // and saved.
    money().social = slot(1).unlockCost() + 1;
    press(1);
    EXPECT_EQ(witness->lockedWhenCharged, std::vector{true});
    auto& refilled = window<ProductionWindow>();
    EXPECT_EQ(refilled.getProductionSlot(1)->getType(), SlotType::HIRE);
    // Being unlocked is not enough: this third good was unlocked from the start and is still shown
    // as blocked.
    EXPECT_EQ(refilled.getProductionSlot(2)->getType(), SlotType::BLOCKED);
    restart();
    EXPECT_TRUE(slot(1).unlocked());
    EXPECT_EQ(money().social, 1);
}

TEST_F(Production, ALuckySpecialistMakesTheGoodAtOnceWhileTheFloorTakesNoTaps) {
    shelter->keeplings[0]->speciality = savedFloor().name;
    start(shelter);
    auto& opened = openProduction(*this, 2);
    // As in a tutorial, where a specialist is always lucky.
    context().tutorial = true;
    tap(opened.getHireButton(0));
    context().tutorial = false;
    const Marker& marker = *bakery().getGoodsMarker();
    const double markerX = marker.x();

    wait(2 * SECOND);
    // The good is already READY_TO_SELL here, so this tap would start the sale if the floor took
    // it, as the last tap of the test does.
    tapFloor(2);
    EXPECT_TRUE(bakery().isInstantProduce());
    EXPECT_EQ(slot().state(), READY_TO_SELL);
    wait(1500);
    EXPECT_NEAR(marker.baseScaleX(), 1, 1e-9);
    EXPECT_NEAR(marker.x(), markerX, 1e-9);
    tapFloor(2);
    EXPECT_EQ(slot().state(), SELL);
}

TEST_F(Production, AFloorDeeperThanTheTableUsesItsLastRowAndAPremiumOneItsOwnValues) {
    stock(savedFloor(), {FREE}, 5000);
    FloorState& premium = shelter.addFloor(FloorType::CULTURE);
    premium.id = contentNumber("SELECT id FROM FloorPremium WHERE Type = 472");
    premium.isPremium = true;
    start(shelter);
    // The highest reward stands for the last row, which holds as long as rewards grow with depth.
    EXPECT_EQ(slot().reward(), contentNumber("SELECT max(Reward) FROM GoodsParameters WHERE SlotNumber = 1"));
    EXPECT_EQ(floor(3).productions().at(1)->reward(),
              contentNumber("SELECT Value FROM Parameters WHERE Name = 'PremiumFloorGood2Gold'"));
}

TEST_F(Production, OnlyASpecialistOfTheFloorGetsTheColouredSkillSlot) {
    shelter->keeplings[0]->speciality = savedFloor().name;
    // A speciality that equals the floor's type id, and so would pass a comparison with the type.
    shelter.addResident(1, 2).speciality = static_cast<int>(FloorType::FOOD);
    start(shelter);
    auto& opened = openProduction(*this, 2);

    // Which work place's bookmark each slot of that picture rides on.
    const auto placesWith = [&](std::string_view name) {
        std::vector<int> places;
        for (SkelSprite* sprite : findAll<SkelSprite>(opened)) {
            bool shown = true;
            // A sprite can be visible itself and yet sit under a hidden parent, so the whole chain
            // up to the root has to be shown.
            for (const DisplayObject* node = sprite; node; node = node->parent()) shown = shown && node->visible();
            if (shown && sprite->asset() == concat(name, ".png")) {
                // Bookmarks are 110 wide and start 40 from the window's left edge. A sprite 165
                // from that edge gives 125 / 110, rounded down to 1, the first work place; 0 would
                // be the goods.
                places.push_back(roundDown((sprite->globalX() - opened.globalX() - 40) / 110));
            }
        }
        return places;
    };
    EXPECT_EQ(placesWith("bookmark_orange_slot"), std::vector{1});
    EXPECT_EQ(placesWith("bookmark_grey_slot"), std::vector{2});
}

TEST_F(Production, NumbersOutOfRangeInASaveAreKeptInBounds) {
    stock(savedFloor(), {FREE, FREE, FREE});
    savedFloor().productions[0]->slot = 7;
    savedFloor().productions[1]->floor = -4;
    KeeplingState& worker = *shelter->keeplings[0];
    worker.tab = 9;
    shelter.addResident(1, 2).tab = 1;
    (*worker.skills)[FloorType::FOOD] = 50;
    (*worker.skills)[FloorType::SCIENCE] = -3;
    shelter.addResident(77);
    shelter.addResident(1, 40).tab = -2;
    start(shelter);
    // Four residents were saved. The one living on floor 77 is dropped, while the one with work on
    // floor 40 stays and merely loses the job, which makes it number 2 in the list.
    EXPECT_EQ(count(*level().keeplings()), 3);
    EXPECT_EQ(level().keeplings()->at(2)->workFloor(), NO_FLOOR);

    openProduction(*this, 2, 2);
    // Tab 9 does not exist and tab 1 belongs to the second worker, so the first one ends up on 2.
    EXPECT_EQ(level().keeplings()->at(0)->tab(), 2);
    EXPECT_EQ(level().keeplings()->at(0)->getSkill(FloorType::FOOD), Keepling::MAX_SKILL);
    EXPECT_EQ(level().keeplings()->at(0)->getSkill(FloorType::SCIENCE), 0);
    EXPECT_EQ(slot(1).reward(),
              contentNumber("SELECT Reward FROM GoodsParameters WHERE FloorNumber = 1 AND SlotNumber = 2"));
    press(0);
    wait(SECOND);
    EXPECT_EQ(slot().state(), PRODUCTION);
}

// A screen whose height is no whole number of stage pixels still has the window's top on a whole pixel.
TEST_F(Production, TheWindowStandsOnAWholePixelAboveTheFootOfTheScreen) {
    device = androidPhone();
    start(shelter);
    // Guards the test itself: with a whole height the check below would hold even without
    // rounding.
    ASSERT_NE(context().bounds().height, std::floor(context().bounds().height));
    EXPECT_EQ(openProduction(*this, 2).y(), std::floor(context().bounds().height - 650));
}

TEST_F(Production, TabsFollowAFlickOrALongDragButNotAShortSlowOne) {
    start(shelter);
    auto& opened = openProduction(*this, 2, 1);
    struct Swipe {
        double from, to;
        int frames, tab;
    };
    // Each swipe starts from the tab the one before left, so their order matters. From tab 1, 100
    // pixels in 45 frames change nothing; 40 to the left in 4 frames lead to 2; 460 to the right
    // in 45 frames lead back to 1; 40 to the right in 4 frames lead to 0.
    for (const Swipe swipe : {Swipe{400, 300, 45, 1}, {400, 360, 4, 2}, {100, 560, 45, 1}, {200, 240, 4, 0}}) {
        drag({swipe.from, 560}, {swipe.to, 560}, swipe.frames);
        wait(400);
        EXPECT_EQ(opened.currentIndex(), swipe.tab) << swipe.from << " to " << swipe.to;
    }
}

}  // namespace
}  // namespace test
