#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "enums/Prelude.h"
#include "usage_stats/statistics/Statistics.h"

namespace platform {
struct Platform;
}

namespace vantor {
class Timer;
}

namespace skv {

class MobileStatisticMediator;
class StatisticDatabase;

// The usage-statistics client. The send operations only queue; packages leave once a second while the host is
// reachable, and what is left when the game goes to the background waits in "statistics.db".
class MobileStatisticsManager : public RefCounted {
public:
    // The most events in one package.
    static constexpr int packageSize = 16;
    // The stored packages are pruned beyond this many rows, and beyond this many bytes.
    static constexpr int dbLimit = 5000;

    MobileStatisticsManager(platform::Platform& platform, std::string host, EventStatisticParameters parameters);
    ~MobileStatisticsManager() override;

    // A change reaches the events made from then on.
    EventStatisticParameters& parameters() { return _parameters; }

    void sendLoginStatistics(bool registers);
    void sendPaymentStatistics(std::string_view package, int count, std::string_view currency, int amount, int test = 0,
                               StatFields additional = {});
    void sendActionStatistics(std::string_view type, StatFields additional = {}, bool important = false);
    void sendResourceStatistic(std::string_view type, std::string_view source, int amount, StatFields additional = {});
    void sendOnlineStatusStatistics();
    void sendSystemInfoStatistics(std::string_view os);
    void sendUserDataStatistics(UserData user);
    void sendInterfaceClick(std::string_view type, StatFields additional = {});
    void sendShowWindowStatistics(std::string_view type, StatFields additional = {});
    void sendFeedStatistics(StatFields properties = {}, StatFields additional = {});
    void sendQuestStatistics(std::string_view id, std::string_view type = StatisticsEnum::START_QUEST);

    // Writes all that has not been posted into the database. What the database cannot take waits with the sender.
    void storeStatsQueue();

    // The events that wait for a package, oldest first.
    const std::vector<StatValue>& waiting(bool important) const {
        return (important ? _important : _unimportant).events;
    }

private:
    struct Queue {
        // The newest events, newest first.
        StatisticMessage takePackage();

        std::string_view type;
        std::vector<StatValue> events;
    };

    void add(Queue& queue, const BaseStatistic& event);
    void pruneAndLogIn();
    void onReachability();
    void onSendTick();
    void onReplayTick();

    platform::Platform& _platform;
    EventStatisticParameters _parameters;
    std::unique_ptr<StatisticDatabase> _database;
    Ref<MobileStatisticMediator> _sender;
    Ref<Timer> _sendTimer;
    Ref<Timer> _replayTimer;
    Queue _important{BaseStatistic::IMPORTANT};
    Queue _unimportant{BaseStatistic::UNIMPORTANT};
};

}  // namespace skv
