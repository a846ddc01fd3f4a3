#include "server/Database.h"

#include "platform/Text.h"
#include "platform/desktop/Sqlite.h"

namespace server {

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

Database::Database(const std::string& path)
    : _connection(platform::Sqlite().open(path, platform::SqlMode::READ_WRITE)) {}

void Database::createTables(std::initializer_list<std::string_view> definitions) {
    transact([&](Tables& tables) {
        for (const auto definition : definitions)
            tables.run(platform::concat("CREATE TABLE IF NOT EXISTS ", definition));
    });
}

}  // namespace server
