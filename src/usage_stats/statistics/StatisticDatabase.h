#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Sql.h"
#include "usage_stats/statistics/Statistics.h"

namespace platform {
struct Platform;
}

namespace skv {

// Keeps the packages that were not posted in time, and the mark that the game has run here before.
// Statistics are not worth stopping for: a failure is logged, and a question that failed has no answer.
class StatisticDatabase {
public:
    StatisticDatabase(platform::Platform& platform, const std::string& fileName);

    std::int64_t fileSize();
    std::optional<std::int64_t> getStatisticsLength();
    // Any one stored package.
    std::optional<StatisticMessage> getStatistics();
    // Answers whether the packages were kept: all of them are, or none.
    bool storeStatistics(const std::vector<StatisticMessage>& packages);
    // Removes every copy of the package.
    void removeStatistic(const std::string& data);
    // Removes the unimportant packages older than ten days.
    void removeUnimportant();
    // Removes all packages older than a hundred days.
    void removeImportant();

    // Whether the game has never run here.
    std::optional<bool> getFirstTime();
    void storeFirstTime();

private:
    std::optional<platform::SqlResult> execute(std::string_view statement,
                                               const std::vector<platform::SqlValue>& values = {});
    std::optional<std::int64_t> number(std::string_view query);
    std::int64_t getTimestamp() const;

    platform::Platform& _platform;
    std::unique_ptr<platform::SqlConnection> _connection;
};

}  // namespace skv
