#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/CurrencyType.h"
#include "enums/DailyRewardType.h"
#include "enums/FloorType.h"
#include "enums/SexType.h"

// What the queries of Content answer. Members that end in "Id" and name no table are text ids.
namespace skv {

// Floors and goods

// A design's name is also what a resident's speciality holds.
struct FloorRow {
    int id = 0;
    int nameId = 0;
    FloorType type{};
};

// Has the shelter and the five production types as its keys, always.
using FloorsByType = std::map<FloorType, std::vector<FloorRow>>;

struct FloorAssets {
    std::string background;
    std::string front;
    std::string corner;
    std::string entrance;
    std::string header;
    std::string title;
};

struct FloorPremiumRow {
    int id = 0;
    int nameId = 0;
    FloorType type{};
    int cost = 0;
    std::string background;
    std::string entrance;
    std::string front;
    std::string buttonImage;
};

struct NewFloorRow {
    int buildCost = 0;
    int buildCostSupplies = 0;
    int buildCostDiamonds = 0;
    double buildTimeHours = 0;
    bool speedUp = false;
    int speedTimeCost = 0;
};

struct GoodRow {
    int id = 0;
    int nameId = 0;
    std::string fileName;
};

struct ProductionRow {
    double productionTimeMin = 0;
    double sellingTimeMin = 0;
    int reward = 0;
    int unlockCost = 0;
    int speedCost = 0;
    int speedCostAll = 0;
};

// The percentage for each of the skill levels 1 to 10.
using SkillBonuses = std::array<int, 10>;

// Residents, arrivals and experts

struct SkillsRow {
    std::string keeplingType;
    int minSkill = 0;
    int maxSkill = 0;
    int total = 0;
};

struct CelebrityRow {
    int id = 0;
    int unlockFloorNumber = 0;
    FloorType skillType{};
    int nameId = 0;
    int surnameId = 0;
    int bonus = 0;
    int biographyId = 0;
    int hintId = 0;
    std::string fileName;
    SexType sex{};
};

struct CourierRow {
    int id = 0;
    int frequency = 0;
    double floorBonus = 0;
    double reward = 0;
};

struct QueueRow {
    std::array<double, 3> arrivalTimesSec{};
};

// Despite their names both times are speeds, in floors a second: with a rider, and empty.
struct ElevatorRow {
    int id = 0;
    double arrivalTimeSec = 0;
    double returnTimeSec = 0;
    // Nothing where the elevator is not sold for that currency.
    std::optional<int> costSocial;
    std::optional<int> costPremium;
};

// At most one of the two is set.
struct AssessmentRow {
    std::optional<int> month;
    std::optional<int> year;
};

// Shop, offers and rewards

struct ShopItemRow {
    int id = 0;
    std::string productId;
    // Nothing for the pack of an offer.
    std::optional<CurrencyType> currencyType;
    int value = 0;
    bool visibleInShop = false;
};

struct PromotionRow {
    int id = 0;
    // 0 for an offer that costs `price` diamonds.
    int premiumShopId = 0;
    int gold = 0;
    int supplies = 0;
    int diamonds = 0;
    int price = 0;
    double timeSec = 0;
    double timeLimitHour = 0;
    double notificationTimeSec = 0;
    // The name sent with payment statistics.
    std::string promotion;
};

struct AchievementRow {
    struct Reward {
        CurrencyType currency{};
        int value = 0;
    };

    int id = 0;
    int nameId = 0;
    int textId = 0;
    std::string icon;
    // 0 where there is no such requirement, or no good that counts for it.
    std::array<int, 3> requirementValues{};
    std::array<int, 3> requirementGoods{};
    // Up to three.
    std::vector<Reward> rewards;
};

struct DailyRewardRow {
    int day = 0;
    std::optional<DailyRewardType> rewardType;
    int rewardAmount = 0;
};

struct TreasureRow {
    int descId = 0;
    std::string icon;
    int rewardDiamond = 0;
    int rewardGold = 0;
    int rewardSupplies = 0;
    int floorNumber = 0;
};

struct GiftCodeRow {
    // That of the floor design which the code opens.
    int id = 0;
    std::string code;
    int idFeed = 0;
};

// Texts and settings

struct FeedRow {
    int nameId = 0;
    int textId = 0;
    std::string icon;
};

struct NotificationRow {
    int id = 0;
    int nameId = 0;
    int textId = 0;
    double timeDay = 0;
};

struct TutorialRow {
    int headlineId = 0;
    int textId = 0;
};

struct FlagRow {
    int id = 0;
    std::string flagHouse;
    std::string flagIcon;
    int flagNameId = 0;
};

struct LanguageRow {
    // The text id of the language's name.
    int languageId = 0;
    std::string code;
};

// The tuning values that were asked for and exist.
struct ParameterValues {
    std::optional<double> find(std::string_view name) const {
        const auto found = values.find(name);
        return found != values.end() ? std::optional(found->second) : std::nullopt;
    }
    // 0 for a missing one.
    double operator[](std::string_view name) const { return find(name).value_or(0); }

    std::map<std::string, double, std::less<>> values;
};

}  // namespace skv
