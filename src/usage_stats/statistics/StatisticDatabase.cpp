/*
 * Stores packages as rows of an SQL table, stamped with the time of storing, and keeps the
 * first-run mark in a second table. Statements run through attempt(), which turns an SQL error
 * into a log line, and the callers then see an empty result, a zero or false. If opening fails,
 * _connection stays null and later calls give the same results without touching a database.
 */
#include "usage_stats/statistics/StatisticDatabase.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace skv {
namespace {

// In seconds, to match the stored timestamps: 10 days of 86,400 seconds are 864,000.
constexpr std::int64_t TEN_DAYS = 864'000;
constexpr std::int64_t HUNDRED_DAYS = 8'640'000;

// Only SqlError is caught; any other exception passes through to the caller.
template <class Work>
void attempt(Work work) {
    try {
        work();
    } catch (const platform::SqlError& error) {
        platform::logError("statistics database:", error.what());
    }
}

}  // namespace

StatisticDatabase::StatisticDatabase(platform::Platform& platform, const std::string& fileName) : _platform(platform) {
    attempt([&] {
        const std::string path = platform.files->path(platform::Folder::STORAGE, fileName).value();
        auto connection = platform.sql->open(path, platform::SqlMode::READ_WRITE);
        connection->execute("CREATE TABLE IF NOT EXISTS Statistics (Type TEXT, Data TEXT, TIMESTAMP INTEGER)");
        connection->execute("CREATE TABLE IF NOT EXISTS PlayerInfo (Property TEXT, Value TEXT)");
        // Kept only once both tables exist, so a connection that is set can be relied on to have
        // them.
        _connection = std::move(connection);
    });
}

std::int64_t StatisticDatabase::fileSize() {
    // Counts whole pages, including those that deleted rows have left free. A failure reads as 0,
    // which is below any limit.
    return number("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size").value_or(0);
}

std::optional<std::int64_t> StatisticDatabase::getStatisticsLength() {
    return number("SELECT COUNT(*) AS Count FROM Statistics");
}

std::optional<StatisticMessage> StatisticDatabase::getStatistics() {
    // In SQLite || binds tighter than =, so the joined type names are compared, and both columns
    // must be text. Other rows would make the std::get calls below throw.
    const auto result =
        execute("SELECT Type, Data FROM Statistics WHERE typeof(Type) || typeof(Data) = 'texttext' LIMIT 1");
    if (!result || result->rows.empty()) return std::nullopt;
    const auto& row = result->rows.front();
    return StatisticMessage{std::get<std::string>(row[0]), std::get<std::string>(row[1])};
}

bool StatisticDatabase::storeStatistics(const std::vector<StatisticMessage>& packages) {
    // Having nothing to store counts as success, even without a connection.
    if (packages.empty()) return true;
    bool kept = false;
    if (_connection) {
        attempt([&] {
            _connection->transaction([&] {
                for (const auto& [type, data] : packages) {
                    _connection->execute("INSERT INTO Statistics VALUES (?, ?, ?)", {type, data, getTimestamp()});
                }
            });
            // Reached only if the transaction did not throw, so an error in any insert leaves the
            // answer at false.
            kept = true;
        });
    }
    return kept;
}

void StatisticDatabase::removeStatistic(const std::string& data) {
    // The encoded text serves as the key, since the table has no id column.
    execute("DELETE FROM Statistics WHERE Data = ?", {data});
}

void StatisticDatabase::removeUnimportant() {
    execute("DELETE FROM Statistics WHERE Type = 'unimportant' AND TIMESTAMP < ?", {getTimestamp() - TEN_DAYS});
}

void StatisticDatabase::removeImportant() {
    execute("DELETE FROM Statistics WHERE TIMESTAMP < ?", {getTimestamp() - HUNDRED_DAYS});
}

std::optional<bool> StatisticDatabase::getFirstTime() {
    const auto marks = number("SELECT COUNT(*) FROM PlayerInfo WHERE Property = 'new_user'");
    // Zero marks mean a first run and one or more mean a later one, while a failed query stays
    // without an answer.
    return marks ? std::optional(*marks == 0) : std::nullopt;
}

void StatisticDatabase::storeFirstTime() {
    execute("INSERT OR REPLACE INTO PlayerInfo VALUES ('new_user', 'false')");
}

std::optional<platform::SqlResult> StatisticDatabase::execute(std::string_view statement,
                                                              const std::vector<platform::SqlValue>& values) {
    std::optional<platform::SqlResult> result;
    // A missing connection and a failed statement look alike to the caller: both give no result.
    if (_connection) attempt([&] { result = _connection->execute(statement, values); });
    return result;
}

std::optional<std::int64_t> StatisticDatabase::number(std::string_view query) {
    const auto result = execute(query);
    // Meant for queries that give at least one row with an integer in its first column, as COUNT
    // does even on an empty table. Anything else throws here, outside attempt().
    return result ? std::optional(std::get<std::int64_t>(result->rows.at(0).at(0))) : std::nullopt;
}

std::int64_t StatisticDatabase::getTimestamp() const {
    return _platform.clock->epochSeconds();
}

}  // namespace skv
