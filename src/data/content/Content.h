#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/content/DbResult.h"
#include "data/content/Rows.h"
#include "platform/Sql.h"

namespace platform {
struct Platform;
}

namespace skv {

template <class Value>
using Answer = Ref<DbResult<Value>>;

// The read-only database of tuning values. Every query answers on a later turn of the loop, in the order of asking.
// Rows come in stored order. A query for one row or value that finds none never answers, unless its value is optional.
class Content : public EventDispatcher {
public:
    static constexpr EventType CONNECT = "CONNECT";
    static constexpr std::string_view FILE_NAME = "content.s3db";
    // The tables that the queries read.
    static constexpr std::array TABLES = {"Achievements",
                                          "Avatar",
                                          "Celebrities",
                                          "CelebritiesFloors",
                                          "Couriers",
                                          "CrossPromotion",
                                          "DailyReward",
                                          "Elevators",
                                          "ExpertAssessment",
                                          "Feeds",
                                          "FloorParameters",
                                          "FloorPremium",
                                          "Floors",
                                          "Goods",
                                          "GoodsForFloors",
                                          "GoodsParameters",
                                          "KeeplingAnimation",
                                          "KeeplingsGenerating",
                                          "KeeplingsName",
                                          "Language",
                                          "LoadingHints",
                                          "MoveInKeeplings",
                                          "Notifications",
                                          "Parameters",
                                          "PremiumShop",
                                          "Promotions",
                                          "Queue",
                                          "SkillBonus",
                                          "Treasures",
                                          "Tutorial"};

    explicit Content(platform::Platform& platform) : _platform(platform) {}

    // Opens the file at this full path on a later turn and sends CONNECT; queries wait until then. A file that fails,
    // then or later, gives way to the packaged one. If that fails too the program ends with a message.
    void init(std::string path);
    std::size_t statementQueueSize() const { return _waiting.size(); }

    // Floor designs
    Answer<FloorsByType> getFloorsId();
    Answer<std::vector<FloorRow>> getFloorsIdOfType(FloorType type);
    // Premium and gift designs too.
    Answer<FloorsByType> getAllFloorsId();
    // By name id; a row's id is its expert's.
    Answer<std::map<int, FloorRow>> getCelebritiesFloors();
    // The gift designs, by id.
    Answer<std::map<int, FloorRow>> getPromotionFloors();
    // Only the types that occur are keys.
    Answer<std::map<FloorType, std::vector<FloorPremiumRow>>> getPremiumFloors();
    Answer<FloorType> getFloorTypeByName(int nameId);
    Answer<int> getPromotionFloorNameById(int id);
    Answer<int> getCelebrityFloorsName(int celebrityId);
    Answer<std::optional<FloorAssets>> getFloorAssets(int id);
    Answer<std::optional<FloorAssets>> getPremiumFloorAssets(int id);
    Answer<std::optional<FloorAssets>> getPromotionFloorAssets(int id);
    Answer<std::optional<FloorAssets>> getCelebrityFloorAssets(int celebrityId);
    // By the number of floors that exist already. Below the last row, that row holds.
    Answer<NewFloorRow> getNewFloorData(int floorNumber);

    // Goods
    // The ids of a design's goods, in slot order.
    Answer<std::vector<int>> getProducts(int floorId);
    Answer<GoodRow> getGood(int id);
    // Both count from 1, the floor among production floors. Past the table's end, its last floor answers.
    Answer<ProductionRow> getProduction(int floorNumber, int slotNumber);
    Answer<SkillBonuses> getKeeplingsProductionBonus();

    // Residents
    // For ordinary, friend and premium residents, in that order.
    Answer<std::vector<SkillsRow>> getKeeplingsSkillsParams();
    Answer<std::vector<std::string>> getKeeplingAnimations();
    // Text ids, with 0 for an empty cell.
    Answer<std::vector<int>> getMalesFirstName();
    Answer<std::vector<int>> getFemalesFirstName();
    Answer<std::vector<int>> getSurnames();
    // Both count the residential floors from 1. Below the last row, that row holds.
    Answer<int> getInstantKeeplingPrice(int floor);
    // The seconds for each of the five places; empty when the table has no row for it.
    Answer<std::vector<int>> getTimesForNewKeeplingOnResidential(int floor);

    // The street, experts and elevators
    Answer<QueueRow> getKeeplingQueueTime(int place);
    Answer<std::map<int, CourierRow>> getCouriers();
    Answer<std::map<int, CelebrityRow>> getCelebrities();
    // The floor count at which each expert in turn comes.
    Answer<std::vector<int>> getNextCelebrityFloor();
    // An empty verdict for a score below every row.
    Answer<AssessmentRow> getExpertAssessment(int score);
    Answer<std::vector<ElevatorRow>> getElevators();
    Answer<ElevatorRow> getElevatorSpeedFromId(int id);

    // Shop, offers and rewards
    Answer<std::vector<ShopItemRow>> getShopItems();
    Answer<PromotionRow> getPromotionById(int id);
    Answer<PromotionRow> getPromotionByPremiumShopId(int premiumShopId);
    // Never answers for an empty table.
    Answer<std::vector<AchievementRow>> getAchievementsInfo();
    Answer<int> getAchievementNameId(int id);
    Answer<AchievementRow> getAchievementById(int id);
    Answer<std::vector<DailyRewardRow>> getDailyRewards();
    Answer<std::vector<GiftCodeRow>> getGiftCodes();
    // The first treasure at or below this floor.
    Answer<TreasureRow> getTreasureById(int floorNumber);
    Answer<std::vector<TreasureRow>> getTreasures();

    // Texts and settings
    Answer<TutorialRow> getTutorialState(int id);
    Answer<FeedRow> getFeed(int id);
    Answer<std::vector<NotificationRow>> getNotifications();
    // A text id.
    Answer<int> getRandomHint();
    Answer<std::vector<FlagRow>> getFlagsData();
    Answer<std::vector<LanguageRow>> getLanguages();
    Answer<double> getParameter(std::string_view name);
    Answer<ParameterValues> fetchParameters(const std::vector<std::string>& names);
    Answer<ParameterValues> getParameters(const std::vector<std::string>& names) { return fetchParameters(names); }

private:
    using Values = std::vector<platform::SqlValue>;
    using Table = std::vector<Values>;

    struct Statement {
        std::string sql;
        Values arguments;
        // Given null when the statement has failed for good.
        std::function<void(const Table*)> deliver;
    };

    // Selects from `source`, a table and its filter. `shape` turns the rows into the answer, or into nothing.
    template <class Selection, class Shape>
    auto ask(const Selection& selection, std::string_view source, Shape shape, Values arguments = {});

    void issue(Statement statement);
    void open();
    void execute(const Statement& statement);
    bool succeeds(const std::function<void(platform::SqlConnection&)>& work);

    platform::Platform& _platform;
    std::string _path;
    std::unique_ptr<platform::SqlConnection> _connection;
    std::vector<Statement> _waiting;
    bool _opened = false;
    bool _failed = false;
};

}  // namespace skv
