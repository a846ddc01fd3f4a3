#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Sql.h"

namespace server {

// The database as one request sees it, inside its transaction.
class Tables {
public:
    using Values = std::vector<platform::SqlValue>;

    explicit Tables(platform::SqlConnection& connection) : _connection(connection) {}

    void run(std::string_view statement, const Values& values = {}) { _connection.execute(statement, values); }
    // The texts in the first column of the result, without its NULLs.
    std::vector<std::string> texts(std::string_view query, const Values& values = {});
    std::optional<std::string> text(std::string_view query, const Values& values = {});
    // The texts in the first two columns of each row whose two are texts.
    std::vector<std::pair<std::string, std::string>> textPairs(std::string_view query, const Values& values = {});
    // Whether the table has at least `count` rows that match the condition, which may use ?1 for `value`.
    bool holds(std::string_view table, std::string_view condition, const platform::SqlValue& value, std::int64_t count);
    // Adds a row of `values` to the `columns` of a table that Database::countBytes prepared, and then deletes the
    // oldest rows until the newest fit both in `rows` and, counting the bytes of their texts, in `bytes`. Only the
    // rows that it adds and drops are touched, however many are kept. Answers the new row's rowid.
    std::int64_t insertKeepingNewest(std::string_view table, std::string_view columns, const Values& values,
                                     std::int64_t rows, std::int64_t bytes);

private:
    platform::SqlConnection& _connection;
};

// The server's one file. Each route group makes its own tables in it.
class Database {
public:
    explicit Database(const std::string& path);

    // Runs `work(tables)` alone, from any thread. If it throws, nothing has changed.
    template <class Work>
    void transact(Work&& work) {
        const std::lock_guard lock(_mutex);
        Tables tables(*_connection);
        _connection->transaction([&] { work(tables); });
    }

    // Each definition is what follows "CREATE TABLE".
    void createTables(std::initializer_list<std::string_view> definitions) { create("TABLE", definitions); }
    // Each definition is what follows "CREATE INDEX".
    void createIndexes(std::initializer_list<std::string_view> definitions) { create("INDEX", definitions); }
    // Gives a table that keeps its newest rows the count that Tables::insertKeepingNewest goes by: each row's bytes,
    // and those of all the rows before it. A table made before the count was kept is counted once, over the
    // `counted` columns, which are those that it is given texts for.
    void countBytes(std::string_view table, std::initializer_list<std::string_view> counted);

private:
    void create(std::string_view kind, std::initializer_list<std::string_view> definitions);

    std::mutex _mutex;
    std::unique_ptr<platform::SqlConnection> _connection;
};

}  // namespace server
