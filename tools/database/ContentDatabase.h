#pragma once

#include "core/Build.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tools {

// The content database in memory, made by running content/database/*.sql. It knows which statement made each row.
class ContentDatabase {
public:
    using Row = std::vector<std::string>;

    explicit ContentDatabase(const Build& build);
    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;

    // Adds a temporary table, such as "Pictures (name, pack)", for scripts to read.
    void addTable(const std::string& declaration, const std::vector<Row>& rows);
    // Runs a script whose every answered row is a fault: a table, a row id (or null) and a message. Throws on any.
    void check(const Path& script);
    std::string bytes() const;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void addFunctions();
    std::vector<Row> runScript(const Path& script);
    // Prepares the first statement of `sql` and takes it off the front.
    Statement prepare(std::string_view& sql);
    std::vector<Row> run(std::string_view sql, const Row& parameters = {});
    std::vector<Row> rowsOf(const Statement& statement);
    std::string describeRow(const std::string& table, const std::string& rowId);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<std::string, int> _textIds;
    // The file and line of the running statement, and of the one behind each row of each table.
    std::string _place;
    std::map<std::string, std::map<std::int64_t, std::string>> _origins;
};

}  // namespace tools
