/*
 * Runs the content queries against a copy of the real database, with rows added or changed by SQL
 * where a test needs known numbers. open() copies and alters the file, then hands it to
 * Content::init. A query returns an Answer that must still be empty at that moment; outcome()
 * turns the loop until no posted task is left and only then reads the result, and get() also
 * insists that there is one. Text ids are resolved through the fixture's Language, so that
 * expectations can be written as English words.
 */
#include "data/content/Content.h"

#include <gtest/gtest.h>

#include "content/Sandbox.h"
#include "lang/Language.h"
#include "support/LogCapture.h"

namespace skv {
namespace {

// Tests that look up a missing row use this id, so a row stored under 9999 in one of those tables
// would break them.
constexpr int NO_SUCH_KEY = 9999;

// GoogleTest builds a new fixture for each test, so a changed database copy or a replaced member
// does not reach the next test.
class ContentTest : public testing::Test {
protected:
    // Opens a copy of the real database, changed by these statements.
    void open(std::initializer_list<const char*> changes = {}) {
        // The statements below run on the copy, so the packaged file keeps its rows and can still
        // serve as the fallback.
        folder.copy(test::assetsFolder() + "/content.s3db", "copy.s3db");
        const auto database = platform.sql->open(folder / "copy.s3db", platform::SqlMode::READ_WRITE);
        // The changes run in the order given and before init(), so Content meets the file already
        // altered.
        for (const char* change : changes) database->execute(change);
        content->init(folder / "copy.s3db");
    }

    // The condition is checked again after each turn, so tasks posted by other tasks are run too.
    // A task that kept posting itself would make this loop endless.
    void settle() {
        while (platform.loop->hasPostedTasks()) platform.turn();
    }

    // Gives an empty optional if the query ended without a result. The check before settling makes
    // a query prove that it does not answer inside the call, so callers can rely on having time to
    // attach a listener.
    template <class Value>
    std::optional<Value> outcome(const Answer<Value>& answer) {
        EXPECT_FALSE(answer->getResult()) << "answered inside the call";
        settle();
        return answer->getResult();
    }

    // value() throws if no result came, which fails the test there instead of letting it compare a
    // default. Where Value can itself be empty, as with getFloorAssets, an empty Value is still an
    // answer and is passed on.
    template <class Value>
    Value get(const Answer<Value>& answer) {
        return outcome(answer).value();
    }

    std::string english(int id) const { return texts->getText(id); }

    // Declared first because Content and Language are built from it: members are initialised in
    // this order and destroyed in reverse.
    test::TestPlatform platform;
    test::Sandbox folder;
    Ref<Content> content = makeRef<Content>(platform);
    Ref<Language> texts = makeRef<Language>(*platform.files, "EN_EN");
};

// Notes the tags of answers in the order they arrive, for both ways of listening: a tag bound
// through then(), or a COMPLETE listener that finds the tag in the answer's target.
struct Caller : EventDispatcher {
    void onValue(int tag, const double&) { heard.push_back(tag); }
    // The test stores the tag as an int, and any_cast needs exactly that type; any other would
    // throw.
    void onComplete(Event& event) { heard.push_back(std::any_cast<int>(as<DbResult<double>>(event.target)->target)); }

    std::vector<int> heard;
};

// Queries 1 and the one that leads to 4 are asked before a file is open, 2 after init() and 3 one
// turn later. Query 4 is asked only from inside an answer, when 3 is already waiting, so the order
// must be 1, 2, 3, 4.
TEST_F(ContentTest, AnswersComeLaterAndInOrderAlsoAcrossTheOpening) {
    const auto caller = makeRef<Caller>();
    const auto ask = [&](int tag) { content->getParameter("TunnelOffset")->then(caller.get(), &Caller::onValue, tag); };
    ask(1);
    content->getParameter("TunnelOffset")->then(caller.get(), [&](double) { ask(4); });
    settle();
    // Without a file, turning the loop answers nothing, and both statements stay in the queue.
    EXPECT_EQ(content->statementQueueSize(), 2u);

    open();
    const auto listened = content->getParameter("TunnelOffset");
    listened->target = 2;
    listened->addEventListener(Event::COMPLETE, caller.get(), &Caller::onComplete);
    platform.turn();
    ask(3);
    EXPECT_TRUE(caller->heard.empty());
    settle();
    EXPECT_EQ(caller->heard, (std::vector{1, 2, 3, 4}));
}

// The test keeps only a Weak to the caller, so the pending query is what keeps it alive. The
// answer object is still held at the end, which shows that the caller is let go because the query
// ended and not because the answer was destroyed.
TEST_F(ContentTest, AQueryHoldsItsCallerUntilItEndsEvenWithoutAnAnswer) {
    const Weak<Caller> caller = makeRef<Caller>();
    // The name must be treated as a plain value. Pasted into the SQL, its OR 1 = 1 would match
    // every row and bring an answer, while as a name it matches none.
    const auto answer = content->getParameter("' OR 1 = 1 --");
    answer->then(caller.get(), &Caller::onValue, 1);
    platform.turn();
    EXPECT_TRUE(caller);
    open();
    EXPECT_FALSE(outcome(answer));
    EXPECT_FALSE(caller);
}

TEST_F(ContentTest, FloorQueries) {
    // Puts the name id of floor 8 into a premium floor as well, so one name stands in two tables
    // with different types for the lookup further down.
    open({"UPDATE FloorPremium SET Name = (SELECT Name FROM Floors WHERE id = 8) WHERE id = 102"});
    const FloorsByType floors = get(content->getFloorsId());
    const FloorRow bakery = floors.at(FloorType::FOOD).front();
    EXPECT_EQ(english(bakery.nameId), "Bakery");
    EXPECT_EQ(get(content->getFloorsIdOfType(FloorType::SHELTER)).size(), floors.at(FloorType::SHELTER).size());
    // Unlike getFloorsId, whose result is read by type above, this one is checked for its limits:
    // it has no CELEBRITY key, and its FOOD list ends with id 201.
    const FloorsByType all = get(content->getAllFloorsId());
    EXPECT_FALSE(all.contains(FloorType::CELEBRITY));
    EXPECT_EQ(all.at(FloorType::FOOD).back().id, 201);

    const FloorAssets art = get(content->getFloorAssets(bakery.id)).value();
    EXPECT_EQ(platform::join({art.background, art.front, art.corner, art.entrance, art.header, art.title}, " "),
              "room_bakery front_bakery floor_corner floor_entrance_food floor_header floor_title_food");
    const auto premium = get(content->getPremiumFloors()).at(FloorType::FOOD);
    EXPECT_EQ(premium[0].buttonImage, "premiumfloors/chocolate_works");
    EXPECT_EQ(get(content->getPremiumFloorAssets(premium[0].id))->front, premium[0].front);
    EXPECT_EQ(get(content->getFloorTypeByName(premium[0].nameId)), FloorType::FOOD);
    // This floor comes from the premium FOOD list, yet its name gives CULTURE, the type of the row
    // in Floors that now shares the name.
    EXPECT_EQ(get(content->getFloorTypeByName(premium[1].nameId)), FloorType::CULTURE) << "the first table wins";

    // The gift's id is also the key of its promotion floor, of that floor's name and of its
    // assets, while idFeed leads to the post. The post's icon is the floor's background under
    // posts/, which ties the tables together.
    const GiftCodeRow gift = get(content->getGiftCodes()).front();
    EXPECT_EQ(gift.code, "sprinkles");
    EXPECT_EQ(get(content->getPromotionFloors()).at(gift.id).nameId, get(content->getPromotionFloorNameById(gift.id)));
    EXPECT_EQ("posts/" + get(content->getPromotionFloorAssets(gift.id))->background,
              get(content->getFeed(gift.idFeed)).icon);

    // The products are checked by position, so their order matters as well as their number.
    const std::vector<int> goods = get(content->getProducts(bakery.id));
    ASSERT_EQ(goods.size(), 3u);
    EXPECT_EQ(english(get(content->getGood(goods[0])).nameId), "Rye Loaf");
    EXPECT_EQ(get(content->getGood(goods[2])).fileName, "good_apple_pie");
}

// The inserted rows hold mostly running numbers, so a column read into the wrong member shows up
// as a wrong value. The floor row's 1, 2, 3, 4.5, 1, 6 must come back in that order, with the
// second 1 read as speedUp being true.
TEST_F(ContentTest, NumbersLandInTheirOwnMembers) {
    open({"INSERT INTO FloorParameters VALUES (500, 1, 2, 3, 4.5, 1, 6)",
          "INSERT INTO GoodsParameters VALUES (500, 2, 1.5, 2.5, 3, 4, 5, 6)",
          "INSERT INTO MoveInKeeplings VALUES (500, 9, 1, 2, 3, 4, 5)", "INSERT INTO Queue VALUES (500, 1, 2, 3)",
          "INSERT INTO Couriers VALUES (500, 1, 2, 3)",
          "INSERT INTO Promotions VALUES (500, 'x', 501, 1, 2, 3, 4, 5, 6, 7)",
          "INSERT INTO Treasures VALUES (500, 1, 'x', 2, 3, 4)",
          "INSERT INTO Achievements VALUES (500, 1, 2, 'x', 3, 4, '', 6, NULL, 8, 'gold', 9, '', '', 'diamonds', 10)",
          "UPDATE Parameters SET Value = 0.25 WHERE Name = 'StartGoldValue'"});
    const NewFloorRow f = get(content->getNewFloorData(500));
    EXPECT_EQ(
        std::tie(f.buildCost, f.buildCostSupplies, f.buildCostDiamonds, f.buildTimeHours, f.speedUp, f.speedTimeCost),
        std::tuple(1, 2, 3, 4.5, true, 6));
    // The first two columns, 500 and 2, select the row, and the other six fill the members.
    const ProductionRow g = get(content->getProduction(500, 2));
    EXPECT_EQ(std::tie(g.productionTimeMin, g.sellingTimeMin, g.reward, g.unlockCost, g.speedCost, g.speedCostAll),
              std::tuple(1.5, 2.5, 3, 4, 5, 6));
    EXPECT_EQ(get(content->getInstantKeeplingPrice(500)), 9);
    // In the inserted row 9 is the instant price, and the five numbers after it are these times.
    EXPECT_EQ(get(content->getTimesForNewKeeplingOnResidential(500)), (std::vector{1, 2, 3, 4, 5}));
    // The shelter can go deeper than the tables, whose last rows then hold.
    EXPECT_EQ(get(content->getNewFloorData(501)).buildCost, 1);
    EXPECT_EQ(get(content->getInstantKeeplingPrice(501)), 9);
    EXPECT_EQ(get(content->getTimesForNewKeeplingOnResidential(501)).at(4), 5);
    EXPECT_EQ(get(content->getKeeplingQueueTime(500)).arrivalTimesSec, (std::array{1.0, 2.0, 3.0}));
    const CourierRow c = get(content->getCouriers()).at(500);
    EXPECT_EQ(std::tie(c.frequency, c.floorBonus, c.reward), std::tuple(1, 2.0, 3.0));
    const PromotionRow p = get(content->getPromotionByPremiumShopId(501));
    // The row is found here by its third column, 501, and below by its own id, 500.
    EXPECT_EQ(std::tie(p.price, p.gold, p.supplies, p.diamonds, p.timeSec, p.notificationTimeSec, p.timeLimitHour),
              std::tuple(1, 2, 3, 4, 5.0, 6.0, 7.0));
    EXPECT_EQ(get(content->getPromotionById(500)).premiumShopId, 501);
    // The 500 in the row's first column comes back as floorNumber, while the id that finds the row
    // is 400.
    const TreasureRow t = get(content->getTreasureById(400));
    EXPECT_EQ(std::tie(t.floorNumber, t.descId, t.rewardGold, t.rewardSupplies, t.rewardDiamond),
              std::tuple(500, 1, 2, 3, 4));

    // A requirement without a number reads as 0 and keeps its place: 6, NULL, 8 gives {6, 0, 8}.
    // Rewards are packed instead: the unfilled middle pair is dropped, so diamonds with 10 stands
    // at index 1 and not 2.
    const AchievementRow a = get(content->getAchievementById(500));
    EXPECT_EQ(a.requirementValues, (std::array{3, 4, 0}));
    EXPECT_EQ(a.requirementGoods, (std::array{6, 0, 8}));
    ASSERT_EQ(a.rewards.size(), 2u);
    EXPECT_EQ(std::tie(a.rewards[1].currency, a.rewards[1].value), std::tuple(CurrencyType::PREMIUM, 10));

    // An unknown name neither fails the query nor adds an entry, so only one value comes back.
    const ParameterValues values = get(content->fetchParameters({"StartGoldValue", "Unheard of"}));
    EXPECT_EQ(values.values.size(), 1u);
    EXPECT_EQ(values["StartGoldValue"], 0.25);
}

TEST_F(ContentTest, PeopleQueries) {
    open();
    EXPECT_EQ(get(content->getKeeplingsSkillsParams()).at(2).maxSkill, 10);
    EXPECT_EQ(get(content->getKeeplingAnimations()).at(5), "female_white_idle1_001") << "stored order";
    EXPECT_EQ(english(get(content->getFemalesFirstName()).at(0)), "Ada");
    EXPECT_EQ(english(get(content->getMalesFirstName()).at(0)), "Abe");
    EXPECT_EQ(english(get(content->getSurnames()).at(0)), "Abbott");

    // The first celebrity serves as the key for the queries below, which must agree on the floor
    // number, the name and the assets.
    const CelebrityRow chef = get(content->getCelebrities()).begin()->second;
    EXPECT_EQ(english(chef.nameId) + " " + english(chef.surnameId), "Gaston Truffle");
    EXPECT_EQ(std::tie(chef.skillType, chef.sex), std::tuple(FloorType::FOOD, SexType::MALE));
    EXPECT_EQ(get(content->getNextCelebrityFloor()).at(0), chef.unlockFloorNumber);
    EXPECT_EQ(get(content->getCelebritiesFloors()).at(get(content->getCelebrityFloorsName(chef.id))).id, chef.id);
    EXPECT_EQ(get(content->getCelebrityFloorAssets(chef.id))->background, "room_chefs_kitchen");

    EXPECT_EQ(get(content->getExpertAssessment(5)).month, 2);
    // An unknown id is still answered here, with a row whose month is empty. getTreasureById, by
    // contrast, gives no result at all.
    EXPECT_FALSE(get(content->getExpertAssessment(NO_SUCH_KEY)).month);
    const std::vector<ElevatorRow> elevators = get(content->getElevators());
    // Each of the two elevators checked has one kind of cost and lacks the other, so swapped
    // columns would fail.
    EXPECT_TRUE(elevators.at(1).costSocial && !elevators.at(1).costPremium);
    EXPECT_TRUE(!elevators.at(5).costSocial && elevators.at(5).costPremium);
    EXPECT_EQ(get(content->getElevatorSpeedFromId(2)).arrivalTimeSec, 1.6);
}

TEST_F(ContentTest, ShopAndTextQueries) {
    open();
    const std::vector<ShopItemRow> shop = get(content->getShopItems());
    EXPECT_TRUE(shop.front().currencyType == CurrencyType::PREMIUM && shop.front().visibleInShop);
    // An item may have no currency, so code that reads currencyType must allow for it being empty.
    EXPECT_TRUE(shop.back().productId == "KeeplingFamily" && !shop.back().currencyType);
    // The entry at index 62 is the achievement with id 63: the index starts at 0, the id at 1.
    EXPECT_EQ(get(content->getAchievementsInfo()).at(62).nameId, get(content->getAchievementNameId(63)));
    EXPECT_EQ(get(content->getDailyRewards()).at(6).rewardType, DailyRewardType::KEEPLING);
    EXPECT_EQ(get(content->getTreasures()).at(0).icon, "treasure_bone");
    EXPECT_EQ(english(get(content->getTutorialState(2)).headlineId), "Hello there!");
    EXPECT_GT(get(content->getNotifications()).at(1).timeDay, 0);
    EXPECT_EQ(get(content->getFlagsData()).at(0).flagIcon, "flag_icon_01");
    EXPECT_EQ(get(content->getLanguages()).at(0).code, "EN_EN");
    std::set<int> hints;
    // Draws may repeat, so the test asks only that ten of them are not all alike. With just two
    // equally likely hints, that would still happen by chance once in 512 runs.
    for (int draw = 0; draw < 10; ++draw) hints.insert(get(content->getRandomHint()));
    EXPECT_GT(hints.size(), 1u);
}

TEST_F(ContentTest, WithNoMatchingRowListsAreEmptyAndSingleRowsNeverCome) {
    open({"DELETE FROM Floors WHERE Type = 471", "UPDATE SkillBonus SET SkillLevel = 11 WHERE SkillLevel = 4",
          "DELETE FROM Achievements", "DELETE FROM LoadingHints", "DELETE FROM KeeplingsGenerating"});
    // A type that has lost its rows keeps its key with an empty list, so at() does not throw.
    EXPECT_TRUE(get(content->getFloorsId()).at(FloorType::WORKSHOP).empty());
    // Bonuses are placed by skill level, not by row position: level 4 was moved away, so index 3
    // reads 0, while index 9 still holds the bonus of level 10.
    EXPECT_EQ(get(content->getKeeplingsProductionBonus())[3], 0);
    EXPECT_GT(get(content->getKeeplingsProductionBonus())[9], 0);
    EXPECT_TRUE(get(content->getKeeplingsSkillsParams()).empty());
    EXPECT_TRUE(get(content->getTimesForNewKeeplingOnResidential(0)).empty());
    EXPECT_TRUE(get(content->fetchParameters({})).values.empty());
    EXPECT_FALSE(get(content->getFloorAssets(NO_SUCH_KEY)));

    EXPECT_FALSE(outcome(content->getTreasureById(NO_SUCH_KEY)));
    EXPECT_FALSE(get(content->getExpertAssessment(-1)).month);
    // With its table empty this list gives no result, where the lists checked above give an empty
    // one.
    EXPECT_FALSE(outcome(content->getAchievementsInfo()));
    EXPECT_FALSE(outcome(content->getRandomHint()));
}

// Two ways to fail are covered: a database that opens but lacks a column the query needs, and a
// file that is no database. In both, the waiting query is still answered, the error is logged and
// the program goes on.
TEST_F(ContentTest, AStoredFileThatFailsGivesWayToThePackagedOne) {
    const test::LogCapture log;
    open({"ALTER TABLE Goods DROP COLUMN FileName"});
    EXPECT_EQ(get(content->getGood(11)).fileName, "good_newspaper");
    EXPECT_TRUE(log.hasError("FileName"));

    folder.write("page.html", std::string(200, 'x'));
    // A new Content is needed, because the first has already been through init() and its fallback
    // and could answer from there.
    content = makeRef<Content>(platform);
    content->init(folder / "page.html");
    EXPECT_TRUE(outcome(content->getGood(11)));
    EXPECT_TRUE(log.hasError("page.html"));
    EXPECT_FALSE(platform.testHost().failure);
}

TEST_F(ContentTest, WithNoUsableFileTheProgramEndsWithAMessage) {
    const test::LogCapture log;
    // Both folders now point to the empty sandbox, so there is no packaged file to fall back on.
    // This has to happen before init().
    platform.files = std::make_shared<platform::Files>(folder.path(), folder.path());
    content->init(folder / "missing.s3db");
    EXPECT_FALSE(outcome(content->getFloorsId()));
    EXPECT_TRUE(platform.testHost().failure);
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
}  // namespace skv
