/*
 * Ties the column list of each kind of row to the function that turns its cells into that row.
 * from() builds the SELECT text, and read() then takes the cells through a RowReader that only
 * moves forward, so the reads must match the columns in order and number. The reads sit in braces
 * because C++ evaluates a braced list from left to right, which it does not promise for arguments
 * in parentheses. A column added to the text needs its read at the same place; neighbours often
 * share a type, so a swap would still compile.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/content/RowReader.h"
#include "data/content/Rows.h"

// For each kind of row, its columns and how they are read, side by side so that they stay in step.
namespace skv::selection {

template <class Row>
struct Selection {
    using RowType = Row;

    // Only a view, so the text behind it must outlive the Selection; the constants below point at
    // literals.
    std::string_view columns;
    Row (*read)(RowReader&);

    // Puts rest behind FROM unchanged, so it starts with the table and may go on with WHERE or
    // ORDER BY: LANGUAGE.from("T") gives "SELECT LanguageId, Code FROM T".
    std::string from(std::string_view rest) const {
        return "SELECT " + std::string(columns) + " FROM " + std::string(rest);
    }
};

constexpr Selection<int> whole(std::string_view column) {
    return {column, [](RowReader& r) { return r.whole(); }};
}

constexpr Selection<double> real(std::string_view column) {
    return {column, [](RowReader& r) { return r.real(); }};
}

constexpr Selection<std::string> words(std::string_view column) {
    return {column, [](RowReader& r) { return r.text(); }};
}

// clang-format off
inline constexpr Selection<FloorType> FLOOR_TYPE{"Type",
    [](RowReader& r) { return r.floorType(); }};

inline constexpr Selection<FloorRow> FLOOR{"id, Name, Type",
    [](RowReader& r) { return FloorRow{r.whole(), r.whole(), r.floorType()}; }};

// Borrows the reader of FLOOR, so these columns must stay an id, a name id and a type, in that
// order.
inline constexpr Selection<FloorRow> CELEBRITY_FLOOR{"IdCelebrity, CelebrityFloorName, Type", FLOOR.read};

inline constexpr Selection<FloorAssets> FLOOR_ASSETS{"background, front, corner, entrance, header, title",
    [](RowReader& r) { return FloorAssets{r.text(), r.text(), r.text(), r.text(), r.text(), r.text()}; }};

inline constexpr Selection<FloorPremiumRow> PREMIUM_FLOOR{
    "id, Name, Type, Cost, background, entrance, front, ButtonImage",
    [](RowReader& r) {
        return FloorPremiumRow{r.whole(), r.whole(), r.floorType(), r.whole(), r.text(), r.text(), r.text(), r.text()};
    }};

// BuildTimeHours is read as a real number so that half an hour, 0.5, keeps its fraction; SpeedUp
// is true for any number but 0.
inline constexpr Selection<NewFloorRow> NEW_FLOOR{
    "BuildCost, BuildCostSupplies, BuildCostDiamonds, BuildTimeHours, SpeedUp, SpeedTimeCost",
    [](RowReader& r) { return NewFloorRow{r.whole(), r.whole(), r.whole(), r.real(), r.flag(), r.whole()}; }};

inline constexpr Selection<GoodRow> GOOD{"Id, Name, FileName",
    [](RowReader& r) { return GoodRow{r.whole(), r.whole(), r.text()}; }};

inline constexpr Selection<ProductionRow> PRODUCTION{
    "ProductionTimeMin, SellingTimeMin, Reward, UnlockCost, SpeedCost, SpeedCostAll",
    [](RowReader& r) { return ProductionRow{r.real(), r.real(), r.whole(), r.whole(), r.whole(), r.whole()}; }};

// Level first, then bonus: level 3 with 15 percent reads as {3, 15}. Levels count from 1, so in a
// SkillBonuses that bonus belongs at index 2.
inline constexpr Selection<std::array<int, 2>> SKILL_BONUS{"SkillLevel, Bonus",
    [](RowReader& r) { return std::array{r.whole(), r.whole()}; }};

inline constexpr Selection<SkillsRow> SKILLS{"KeeplingType, MinSkill, MaxSkill, Total",
    [](RowReader& r) { return SkillsRow{r.text(), r.whole(), r.whole(), r.whole()}; }};

inline constexpr Selection<std::vector<int>> MOVE_IN_TIMES{"Place1Sec, Place2Sec, Place3Sec, Place4Sec, Place5Sec",
    [](RowReader& r) { return std::vector{r.whole(), r.whole(), r.whole(), r.whole(), r.whole()}; }};

inline constexpr Selection<QueueRow> QUEUE{"ArrivalTime1Sec, ArrivalTime2Sec, ArrivalTime3Sec",
    [](RowReader& r) { return QueueRow{{r.real(), r.real(), r.real()}}; }};

inline constexpr Selection<CourierRow> COURIER{"Id, Frequency, FloorBonus, Reward",
    [](RowReader& r) { return CourierRow{r.whole(), r.whole(), r.real(), r.real()}; }};

inline constexpr Selection<CelebrityRow> CELEBRITY{
    "Id, UnlockFloorNumber, SkillType, NameId, Surname, Bonus, BiographyId, HintId, FileName, Sex",
    [](RowReader& r) {
        // Only 1 means male. Any other number, and a cell with no number, which reads as 0, gives
        // female.
        return CelebrityRow{r.whole(), r.whole(), r.floorType(), r.whole(), r.whole(), r.whole(), r.whole(), r.whole(),
                            r.text(), r.whole() == 1 ? SexType::MALE : SexType::FEMALE};
    }};

// optionalWhole() keeps a cell with no number apart from a 0, so an unset month does not turn into
// month 0.
inline constexpr Selection<AssessmentRow> ASSESSMENT{"Month, Year",
    [](RowReader& r) { return AssessmentRow{r.optionalWhole(), r.optionalWhole()}; }};

inline constexpr Selection<ElevatorRow> ELEVATOR{"Id, ArrivalTimeSec, ReturnTimeSec, CostSocial, CostPremium",
    [](RowReader& r) { return ElevatorRow{r.whole(), r.real(), r.real(), r.optionalWhole(), r.optionalWhole()}; }};

inline constexpr Selection<ShopItemRow> SHOP_ITEM{"id, ProductId, CurrencyType, Value, VisibleInShop",
    [](RowReader& r) {
        return ShopItemRow{r.whole(), r.text(), fromString<CurrencyType>(r.text()), r.whole(), r.flag()};
    }};

inline constexpr Selection<PromotionRow> PROMOTION{
    "id, PremiumShopId, Gold, Supplies, Diamonds, Price, TimeSec, TimeLimitHour, NotificationTimeSec, Promotion",
    [](RowReader& r) {
        return PromotionRow{r.whole(), r.whole(), r.whole(), r.whole(), r.whole(), r.whole(), r.real(), r.real(),
                            r.real(), r.text()};
    }};

inline constexpr Selection<AchievementRow> ACHIEVEMENT{
    "id, NameId, TextId, Icon, RequirementValue1, RequirementValue2, RequirementValue3, RequirementGood1, "
    "RequirementGood2, RequirementGood3, Reward1, Reward1Value, Reward2, Reward2Value, Reward3, Reward3Value",
    [](RowReader& r) {
        AchievementRow row{r.whole(), r.whole(), r.whole(), r.text(), {r.whole(), r.whole(), r.whole()},
                           {r.whole(), r.whole(), r.whole()}, {}};
        for (int place = 0; place < 3; ++place) {
            const std::optional<CurrencyType> currency = fromString<CurrencyType>(r.text());
            // Read even when the currency is empty, or the next reward would start on this one's
            // value. Skipped places close up: with only Reward2 unset, rewards holds the first at
            // index 0 and the third at index 1.
            const int value = r.whole();
            if (currency) row.rewards.push_back({*currency, value});
        }
        return row;
    }};

inline constexpr Selection<DailyRewardRow> DAILY_REWARD{"Day, RewardType, RewardAmount",
    [](RowReader& r) { return DailyRewardRow{r.whole(), fromString<DailyRewardType>(r.text()), r.whole()}; }};

inline constexpr Selection<GiftCodeRow> GIFT_CODE{"id, Code, IdFeed",
    [](RowReader& r) { return GiftCodeRow{r.whole(), r.text(), r.whole()}; }};

// DESC is an SQL keyword, so the column's name needs the brackets.
inline constexpr Selection<TreasureRow> TREASURE{"[Desc], Icon, RewardDiamond, RewardGold, RewardSupplies, FloorNumber",
    [](RowReader& r) { return TreasureRow{r.whole(), r.text(), r.whole(), r.whole(), r.whole(), r.whole()}; }};

inline constexpr Selection<TutorialRow> TUTORIAL{"HeadlineId, TextId",
    [](RowReader& r) { return TutorialRow{r.whole(), r.whole()}; }};

inline constexpr Selection<FeedRow> FEED{"NameId, TextId, Icon",
    [](RowReader& r) { return FeedRow{r.whole(), r.whole(), r.text()}; }};

inline constexpr Selection<NotificationRow> NOTIFICATION{"id, NameId, TextId, TimeDay",
    [](RowReader& r) { return NotificationRow{r.whole(), r.whole(), r.whole(), r.real()}; }};

inline constexpr Selection<FlagRow> FLAG{"id, FlagHouse, FlagIcon, FlagNameId",
    [](RowReader& r) { return FlagRow{r.whole(), r.text(), r.text(), r.whole()}; }};

inline constexpr Selection<LanguageRow> LANGUAGE{"LanguageId, Code",
    [](RowReader& r) { return LanguageRow{r.whole(), r.text()}; }};

// A value with no number arrives as 0. Once in a ParameterValues it still counts as present, so
// find() tells it from a missing name while operator[] does not.
inline constexpr Selection<std::pair<std::string, double>> PARAMETER{"Name, Value",
    [](RowReader& r) { return std::pair{r.text(), r.real()}; }};
// clang-format on

}  // namespace skv::selection
