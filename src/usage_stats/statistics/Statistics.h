#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "usage_stats/statistics/StatValue.h"
#include "usage_stats/statistics/StatisticsEnum.h"

namespace skv {

// Who is playing what, as every event tells it.
struct EventStatisticParameters {
    std::string partner_code;
    std::string portal_code;
    int game_id = 0;
    int instance_id = 0;
    std::string partner_player_id;
    std::string game_name;
    std::string session_id;
};

// One thing that happened. The kinds below only fill it in.
struct BaseStatistic {
    static constexpr std::string_view IMPORTANT = "important";
    static constexpr std::string_view UNIMPORTANT = "unimportant";

    BaseStatistic(std::string_view event, StatFields properties, StatFields additional = {});

    // The event as it travels, with the identity and the time of this moment.
    StatValue stamped(const EventStatisticParameters& identity, std::int64_t timestamp) const;

    std::string event;
    StatFields properties;
    StatFields additional;
};

struct LoginDataStatistic : BaseStatistic {
    explicit LoginDataStatistic(bool registers);
};

// `count` items of a package were bought for `amount` of a currency.
struct PaymentStatistic : BaseStatistic {
    PaymentStatistic(std::string_view package, int count, std::string_view currency, int amount, int test,
                     StatFields additional);
};

struct ActionStatistic : BaseStatistic {
    ActionStatistic(std::string_view type, StatFields additional);
};

struct ResourceStatistic : BaseStatistic {
    ResourceStatistic(std::string_view type, std::string_view source, int amount, StatFields additional);
};

struct OnlineStatus : BaseStatistic {
    explicit OnlineStatus(bool online);
};

struct SystemInfoStatistic : BaseStatistic {
    explicit SystemInfoStatistic(std::string_view os);
};

struct UserData {
    std::string gender;
    std::string language;
    std::string region;
    std::string deviceInfo;
    std::string gameVersion;
    std::string systemInfo;
    std::string deviceId;
};

struct UserDataStatistics : BaseStatistic {
    // The time zone is UTC minus local time, in minutes.
    UserDataStatistics(UserData user, int timeZone);
};

struct InterfaceClickStatistic : BaseStatistic {
    InterfaceClickStatistic(std::string_view type, StatFields additional);
};

struct WindowShowStatistic : BaseStatistic {
    WindowShowStatistic(std::string_view type, StatFields additional);
};

struct FeedStatistic : BaseStatistic {
    FeedStatistic(StatFields properties, StatFields additional);
};

struct QuestStatistic : BaseStatistic {
    QuestStatistic(std::string_view id, std::string_view type);
};

// One encoded package of events, and its importance.
struct StatisticMessage {
    std::string type;
    std::string data;
};

}  // namespace skv
