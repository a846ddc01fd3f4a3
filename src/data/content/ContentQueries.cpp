/*
 * Defines the queries of the content database, each as a selection of columns, a source with its
 * filter, and a shape. `ask` joins the first two into SQL, issues the statement and returns an
 * empty answer at once. When the rows arrive on a later turn, they are read into typed rows, and
 * the shape reduces these to the one value that is delivered. A shape that returns nothing
 * abandons the answer, just as a failed statement does, so the choice of shape decides what a
 * caller sees when no row matches.
 */
#include "data/content/Content.h"
#include "data/content/Selections.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace skv {

using namespace selection;

namespace {

// Continues a SELECT that ends in FROM, hence the bare table name at its start. UNION ALL matches
// columns by position, so each part must list the id, name and type in the order that FLOOR reads
// them.
constexpr std::string_view ALL_DESIGNS =
    "Floors UNION ALL SELECT id, Name, Type FROM FloorPremium UNION ALL SELECT id, Name, Type FROM CrossPromotion";

// The shapes of an answer. One that gives nothing leaves the query unanswered.

constexpr auto allRows = [](const auto& rows) { return std::optional(rows); };
constexpr auto allRowsIfAny = [](const auto& rows) { return rows.empty() ? std::nullopt : std::optional(rows); };
constexpr auto firstRow = [](const auto& rows) { return rows.empty() ? std::nullopt : std::optional(rows.front()); };
// The outer optional is always filled, so a missing row is delivered as an empty value instead of
// leaving the query unanswered. The type is spelt out to nest the two;
// `std::optional(firstRow(rows))` would merely copy the inner one.
constexpr auto firstRowIfAny = [](const auto& rows) {
    return std::make_optional<decltype(firstRow(rows))>(firstRow(rows));
};

// Each row is itself a list here, and no row gives an empty list, which still counts as an answer.
std::optional<std::vector<int>> firstListOrEmpty(const std::vector<std::vector<int>>& rows) {
    return firstRow(rows).value_or(std::vector<int>());
}

// The game's dice choose rather than SQLite's, so that a seeded run repeats.
auto randomRow(platform::Random& random) {
    // The generator is held by reference and must outlive the query. It is drawn from when the
    // rows arrive, not when the query is asked, and not at all for an empty table.
    return [&random](const std::vector<int>& rows) {
        return rows.empty() ? std::nullopt : std::optional(random.pick(rows));
    };
}

// Where several rows share a key, the last one stored wins.
template <class Row>
auto keyedBy(int Row::*key) {
    return [key](const std::vector<Row>& rows) {
        std::map<int, Row> keyed;
        for (const Row& row : rows) keyed[row.*key] = row;
        return std::optional(keyed);
    };
}

auto groupedByType(const std::vector<FloorPremiumRow>& rows) {
    std::map<FloorType, std::vector<FloorPremiumRow>> groups;
    for (const FloorPremiumRow& row : rows) groups[row.type].push_back(row);
    return std::optional(groups);
}

// Shelters and all production types are keys even when they have no designs, so callers can look
// them up without a check. Rows of any other type are dropped.
std::optional<FloorsByType> byFloorType(const std::vector<FloorRow>& rows) {
    FloorsByType groups{{FloorType::SHELTER, {}}};
    for (const FloorType type : PRODUCTION_FLOOR_TYPES) groups.try_emplace(type);
    for (const FloorRow& row : rows) {
        if (groups.contains(row.type)) groups[row.type].push_back(row);
    }
    return groups;
}

// Level 1 goes to index 0, level 3 to index 2. A level outside the list is skipped, and one
// without a row keeps its initial value.
std::optional<SkillBonuses> bonusList(const std::vector<std::array<int, 2>>& rows) {
    SkillBonuses bonuses{};
    for (const auto& [level, bonus] : rows) {
        if (level >= 1 && level <= std::ssize(bonuses)) bonuses[level - 1] = bonus;
    }
    return bonuses;
}

// A name that the table lacks is simply absent from the result; it does not hold back the others.
std::optional<ParameterValues> parameterValues(const std::vector<std::pair<std::string, double>>& rows) {
    ParameterValues parameters;
    for (const auto& [name, value] : rows) parameters.values[name] = value;
    return parameters;
}

}  // namespace

// `shape` must return an optional, whose value type becomes the type of the answer.
template <class Selection, class Shape>
auto Content::ask(const Selection& selection, std::string_view source, Shape shape, Values arguments) {
    using Rows = std::vector<typename Selection::RowType>;
    using Value = typename std::invoke_result_t<Shape, const Rows&>::value_type;

    const Answer<Value> answer = makeRef<DbResult<Value>>();
    // Everything is captured by value, because this runs after `ask` has returned. The captured
    // `answer` also keeps the result object alive until then.
    const auto deliver = [answer, read = selection.read, shape](const Table* table) {
        if (!table) return answer->abandon();
        Rows rows;
        for (const Values& cells : *table) {
            RowReader reader(cells);
            rows.push_back(read(reader));
        }
        const std::optional<Value> value = shape(rows);
        value ? answer->setResult(*value) : answer->abandon();
    };
    // The statement is only posted or queued here, never run, so the caller has time to attach its
    // listener to the answer.
    issue({selection.from(source), std::move(arguments), deliver});
    return answer;
}

Answer<FloorsByType> Content::getFloorsId() {
    return ask(FLOOR, "Floors", byFloorType);
}

Answer<std::vector<FloorRow>> Content::getFloorsIdOfType(FloorType type) {
    return ask(FLOOR, "Floors WHERE Type = ?", allRows, {static_cast<int>(type)});
}

Answer<FloorsByType> Content::getAllFloorsId() {
    // The expert designs name their columns differently and so bring a SELECT of their own, which
    // must yield the same three columns as FLOOR.
    return ask(FLOOR, concat(ALL_DESIGNS, " UNION ALL ", CELEBRITY_FLOOR.from("CelebritiesFloors")), byFloorType);
}

Answer<std::map<int, FloorRow>> Content::getCelebritiesFloors() {
    return ask(CELEBRITY_FLOOR, "CelebritiesFloors", keyedBy(&FloorRow::nameId));
}

Answer<std::map<int, FloorRow>> Content::getPromotionFloors() {
    return ask(FLOOR, "CrossPromotion", keyedBy(&FloorRow::id));
}

Answer<std::map<FloorType, std::vector<FloorPremiumRow>>> Content::getPremiumFloors() {
    return ask(PREMIUM_FLOOR, "FloorPremium", groupedByType);
}

Answer<FloorType> Content::getFloorTypeByName(int nameId) {
    // The parentheses make the union a subquery, so that the filter covers every part; without
    // them WHERE would bind to the last SELECT alone. Expert designs are not among the parts.
    return ask(FLOOR_TYPE, concat("(", FLOOR.from(ALL_DESIGNS), ") WHERE Name = ?"), firstRow, {nameId});
}

Answer<int> Content::getPromotionFloorNameById(int id) {
    return ask(whole("Name"), "CrossPromotion WHERE id = ?", firstRow, {id});
}

Answer<int> Content::getCelebrityFloorsName(int celebrityId) {
    return ask(whole("CelebrityFloorName"), "CelebritiesFloors WHERE IdCelebrity = ?", firstRow, {celebrityId});
}

Answer<std::optional<FloorAssets>> Content::getFloorAssets(int id) {
    return ask(FLOOR_ASSETS, "Floors WHERE id = ?", firstRowIfAny, {id});
}

Answer<std::optional<FloorAssets>> Content::getPremiumFloorAssets(int id) {
    return ask(FLOOR_ASSETS, "FloorPremium WHERE id = ?", firstRowIfAny, {id});
}

Answer<std::optional<FloorAssets>> Content::getPromotionFloorAssets(int id) {
    return ask(FLOOR_ASSETS, "CrossPromotion WHERE id = ?", firstRowIfAny, {id});
}

Answer<std::optional<FloorAssets>> Content::getCelebrityFloorAssets(int celebrityId) {
    return ask(FLOOR_ASSETS, "CelebritiesFloors WHERE IdCelebrity = ?", firstRowIfAny, {celebrityId});
}

Answer<NewFloorRow> Content::getNewFloorData(int floorNumber) {
    // The rows are thresholds, and the highest one reached applies: with rows for 1, 5 and 10,
    // asking for 7 gives the row of 5. A number below all of them gets no answer.
    return ask(NEW_FLOOR, "FloorParameters WHERE FloorNumber <= ? ORDER BY FloorNumber DESC LIMIT 1", firstRow,
               {floorNumber});
}

Answer<std::vector<int>> Content::getProducts(int floorId) {
    return ask(whole("IdGood"), "GoodsForFloors WHERE IdFloor = ?", allRows, {floorId});
}

Answer<GoodRow> Content::getGood(int id) {
    return ask(GOOD, "Goods WHERE Id = ?", firstRow, {id});
}

Answer<ProductionRow> Content::getProduction(int floorNumber, int slotNumber) {
    // The slot must match exactly while the floor may fall back: if the table ends at floor 40,
    // floor 45 with slot 2 gets slot 2 of floor 40. An unknown slot gets no answer.
    return ask(PRODUCTION,
               "GoodsParameters WHERE FloorNumber <= ? AND SlotNumber = ? ORDER BY FloorNumber DESC LIMIT 1", firstRow,
               {floorNumber, slotNumber});
}

Answer<SkillBonuses> Content::getKeeplingsProductionBonus() {
    return ask(SKILL_BONUS, "SkillBonus", bonusList);
}

Answer<std::vector<SkillsRow>> Content::getKeeplingsSkillsParams() {
    return ask(SKILLS, "KeeplingsGenerating", allRows);
}

Answer<std::vector<std::string>> Content::getKeeplingAnimations() {
    return ask(words("Animation"), "KeeplingAnimation", allRows);
}

Answer<std::vector<int>> Content::getMalesFirstName() {
    return ask(whole("Firstname"), "KeeplingsName WHERE Sex = 1", allRows);
}

Answer<std::vector<int>> Content::getFemalesFirstName() {
    return ask(whole("Firstname"), "KeeplingsName WHERE Sex = 0", allRows);
}

Answer<std::vector<int>> Content::getSurnames() {
    return ask(whole("Surname"), "KeeplingsName", allRows);
}

Answer<int> Content::getInstantKeeplingPrice(int floor) {
    return ask(whole("PremiumKeeplingCost"), "MoveInKeeplings WHERE Floor <= ? ORDER BY Floor DESC LIMIT 1", firstRow,
               {floor});
}

Answer<std::vector<int>> Content::getTimesForNewKeeplingOnResidential(int floor) {
    // Picks the same row as the price query above, but here a floor below every row gets an empty
    // list rather than silence.
    return ask(MOVE_IN_TIMES, "MoveInKeeplings WHERE Floor <= ? ORDER BY Floor DESC LIMIT 1", firstListOrEmpty,
               {floor});
}

Answer<QueueRow> Content::getKeeplingQueueTime(int place) {
    return ask(QUEUE, "Queue WHERE Place = ?", firstRow, {place});
}

Answer<std::map<int, CourierRow>> Content::getCouriers() {
    return ask(COURIER, "Couriers", keyedBy(&CourierRow::id));
}

Answer<std::map<int, CelebrityRow>> Content::getCelebrities() {
    return ask(CELEBRITY, "Celebrities", keyedBy(&CelebrityRow::id));
}

Answer<std::vector<int>> Content::getNextCelebrityFloor() {
    return ask(whole("UnlockFloorNumber"), "Celebrities", allRows);
}

Answer<AssessmentRow> Content::getExpertAssessment(int score) {
    // Takes the last of the rows that the score reaches. That is the best verdict only while the
    // table is stored by rising score: with 0, 50 and 80, a score of 60 selects the first two and
    // returns the one for 50.
    const auto lastOrEmpty = [](const auto& rows) {
        return std::optional(rows.empty() ? AssessmentRow{} : rows.back());
    };
    return ask(ASSESSMENT, "ExpertAssessment WHERE Score <= ?", lastOrEmpty, {score});
}

Answer<std::vector<ElevatorRow>> Content::getElevators() {
    return ask(ELEVATOR, "Elevators", allRows);
}

Answer<ElevatorRow> Content::getElevatorSpeedFromId(int id) {
    return ask(ELEVATOR, "Elevators WHERE Id = ?", firstRow, {id});
}

Answer<std::vector<ShopItemRow>> Content::getShopItems() {
    return ask(SHOP_ITEM, "PremiumShop", allRows);
}

Answer<PromotionRow> Content::getPromotionById(int id) {
    return ask(PROMOTION, "Promotions WHERE id = ?", firstRow, {id});
}

Answer<PromotionRow> Content::getPromotionByPremiumShopId(int premiumShopId) {
    return ask(PROMOTION, "Promotions WHERE PremiumShopId = ?", firstRow, {premiumShopId});
}

Answer<std::vector<AchievementRow>> Content::getAchievementsInfo() {
    return ask(ACHIEVEMENT, "Achievements", allRowsIfAny);
}

Answer<int> Content::getAchievementNameId(int id) {
    return ask(whole("NameId"), "Achievements WHERE id = ?", firstRow, {id});
}

Answer<AchievementRow> Content::getAchievementById(int id) {
    return ask(ACHIEVEMENT, "Achievements WHERE id = ?", firstRow, {id});
}

Answer<std::vector<DailyRewardRow>> Content::getDailyRewards() {
    return ask(DAILY_REWARD, "DailyReward", allRows);
}

Answer<std::vector<GiftCodeRow>> Content::getGiftCodes() {
    return ask(GIFT_CODE, "CrossPromotion", allRows);
}

Answer<TreasureRow> Content::getTreasureById(int floorNumber) {
    // No ORDER BY is given, so the nearest treasure comes first only while the table is stored by
    // rising floor: with 10, 20 and 30, floor 12 gets the one at 20. Beyond the last there is no
    // answer.
    return ask(TREASURE, "Treasures WHERE FloorNumber >= ?", firstRow, {floorNumber});
}

Answer<std::vector<TreasureRow>> Content::getTreasures() {
    return ask(TREASURE, "Treasures", allRows);
}

Answer<TutorialRow> Content::getTutorialState(int id) {
    return ask(TUTORIAL, "Tutorial WHERE Id = ?", firstRow, {id});
}

Answer<FeedRow> Content::getFeed(int id) {
    return ask(FEED, "Feeds WHERE id = ?", firstRow, {id});
}

Answer<std::vector<NotificationRow>> Content::getNotifications() {
    return ask(NOTIFICATION, "Notifications", allRows);
}

Answer<int> Content::getRandomHint() {
    return ask(whole("HintText"), "LoadingHints", randomRow(*_platform.random));
}

Answer<std::vector<FlagRow>> Content::getFlagsData() {
    return ask(FLAG, "Avatar", allRows);
}

Answer<std::vector<LanguageRow>> Content::getLanguages() {
    return ask(LANGUAGE, "Language", allRows);
}

Answer<double> Content::getParameter(std::string_view name) {
    // The name is copied into a string because the statement runs later, when the caller's view
    // may no longer be valid.
    return ask(real("Value"), "Parameters WHERE Name = ?", firstRow, {std::string(name)});
}

Answer<ParameterValues> Content::fetchParameters(const std::vector<std::string>& names) {
    // One mark for each name, so three names give "?, ?, ?", and the names themselves travel as
    // bound arguments. Without names the list is empty, which SQLite accepts as matching no row,
    // and the answer holds no values.
    const std::string marks = platform::join(std::vector<std::string>(names.size(), "?"), ", ");
    return ask(PARAMETER, concat("Parameters WHERE Name IN (", marks, ")"), parameterValues,
               Values(names.begin(), names.end()));
}

}  // namespace skv
