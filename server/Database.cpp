#include "server/Database.h"

#include "platform/Text.h"
#include "platform/desktop/Sqlite.h"

namespace server {

namespace {

constexpr int LOG_BYTES = 4 << 20;

}  // namespace

std::vector<std::string> Tables::texts(std::string_view query, const Values& values) {
    std::vector<std::string> found;
    for (auto& row : _connection.execute(query, values).rows) {
        if (auto* text = std::get_if<std::string>(&row.at(0))) found.push_back(std::move(*text));
    }
    return found;
}

std::optional<std::string> Tables::text(std::string_view query, const Values& values) {
    std::vector<std::string> found = texts(query, values);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<std::pair<std::string, std::string>> Tables::textPairs(std::string_view query, const Values& values) {
    std::vector<std::pair<std::string, std::string>> found;
    for (auto& row : _connection.execute(query, values).rows) {
        auto* first = std::get_if<std::string>(&row.at(0));
        auto* second = std::get_if<std::string>(&row.at(1));
        if (first && second) found.emplace_back(std::move(*first), std::move(*second));
    }
    return found;
}

bool Tables::holds(std::string_view table, std::string_view condition, const platform::SqlValue& value,
                   std::int64_t count) {
    const std::string query = platform::concat("SELECT 'y' FROM ", table, " WHERE ", condition, " LIMIT 1 OFFSET ?2");
    return count <= 0 || text(query, {value, count - 1}).has_value();
}

void Tables::keepNewest(std::string_view table, std::string_view size, std::int64_t rows, std::int64_t bytes) {
    run(platform::concat(
            "DELETE FROM ", table, " WHERE rowid IN (SELECT rowid FROM (SELECT rowid, SUM(", size,
            ") OVER (ORDER BY rowid DESC) AS total, ROW_NUMBER() OVER (ORDER BY rowid DESC) AS place FROM ", table,
            ") WHERE total > ?1 OR place > ?2)"),
        {bytes, rows});
}

Database::Database(const std::string& path)
    : _connection(platform::Sqlite().open(path, platform::SqlMode::READ_WRITE)) {
    // A commit then writes to the end of the log without waiting for the disk, which takes longer than the request
    // itself. A crash of the program loses nothing, and of the machine at most the last commits, never the file.
    _connection->execute("PRAGMA journal_mode = WAL");
    _connection->execute("PRAGMA synchronous = NORMAL");
    // The log is folded into the file every few megabytes, and does not stay larger than that.
    _connection->execute(platform::concat("PRAGMA journal_size_limit = ", LOG_BYTES));
}

void Database::create(std::string_view kind, std::initializer_list<std::string_view> definitions) {
    transact([&](Tables& tables) {
        for (const auto definition : definitions)
            tables.run(platform::concat("CREATE ", kind, " IF NOT EXISTS ", definition));
    });
}

}  // namespace server
