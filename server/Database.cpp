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

// Rows go only from the oldest end, so their rowids follow one another, and the newest rowid less the rows kept is
// the last to go. The bytes of all rows before one only grow with the rowid, and their index finds those to drop.
std::int64_t Tables::insertKeepingNewest(std::string_view table, std::string_view columns, const Values& values,
                                         std::int64_t rows, std::int64_t bytes) {
    std::string parameters;
    std::int64_t size = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        parameters += platform::concat('?', i + 1, ", ");
        if (const auto* text = std::get_if<std::string>(&values[i])) size += static_cast<std::int64_t>(text->size());
    }
    Values bound = values;
    bound.emplace_back(size);
    const auto added = _connection.execute(
        platform::concat("INSERT INTO ", table, " (", columns, ", Bytes, BytesBefore) VALUES (", parameters, '?',
                         values.size() + 1, ", coalesce((SELECT Bytes + BytesBefore FROM ", table,
                         " ORDER BY rowid DESC LIMIT 1), 0)) RETURNING rowid, BytesBefore"),
        bound);
    const std::int64_t rowid = std::get<std::int64_t>(added.rows.at(0).at(0));
    const std::int64_t before = std::get<std::int64_t>(added.rows.at(0).at(1));
    run(platform::concat("DELETE FROM ", table, " WHERE rowid <= ?"), {rowid - rows});
    run(platform::concat("DELETE FROM ", table, " WHERE BytesBefore < ?"), {before + size - bytes});
    return rowid;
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

void Database::countBytes(std::string_view table, std::initializer_list<std::string_view> counted) {
    transact([&](Tables& tables) {
        if (!tables.text("SELECT name FROM pragma_table_info(?) WHERE name = 'BytesBefore'", {std::string(table)})) {
            std::string size = "0";
            for (const auto column : counted)
                size += platform::concat(" + ifnull(length(CAST(", column, " AS BLOB)), 0)");
            tables.run(platform::concat("ALTER TABLE ", table, " ADD COLUMN Bytes INTEGER NOT NULL DEFAULT 0"));
            tables.run(platform::concat("ALTER TABLE ", table, " ADD COLUMN BytesBefore INTEGER NOT NULL DEFAULT 0"));
            tables.run(platform::concat("UPDATE ", table, " SET Bytes = ", size));
            tables.run(platform::concat("UPDATE ", table,
                                        " SET BytesBefore = counted.earlier FROM (SELECT rowid AS id, ",
                                        "SUM(Bytes) OVER (ORDER BY rowid) - Bytes AS earlier FROM ", table,
                                        ") AS counted WHERE ", table, ".rowid = counted.id"));
        }
        tables.run(
            platform::concat("CREATE INDEX IF NOT EXISTS ", table, "ByBytesBefore ON ", table, " (BytesBefore)"));
    });
}

}  // namespace server
