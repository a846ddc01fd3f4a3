/*
 * Takes usage statistics posted as a form and keeps them in a database table. The post route
 * passes the form to `keep`, which checks it and inserts a row, and whose result becomes the
 * status; `packages` reads the rows back. Both work inside `transact` on the shared database, in
 * the table that the constructor sets up.
 */
#include "server/StatisticsHost.h"

#include <chrono>

#include "server/Database.h"

namespace server {

namespace {

constexpr const char* ADDRESS = R"(/post\.php)";
constexpr std::int64_t KEPT_PACKAGES = 10'000;

}  // namespace

StatisticsHost::StatisticsHost(Database& database, const Limits& limits) : _database(database), _limits(limits) {
    _database.createTables({"Statistics (Game TEXT NOT NULL, Data TEXT NOT NULL, Received INTEGER NOT NULL)"});
    _database.countBytes("Statistics", {"Game", "Data"});
}

void StatisticsHost::addRoutes(Router& http) {
    // The game watches the address to learn whether it can post.
    http.get(ADDRESS, [](const Request&, Response& response) { response.status = 200; });
    addPostRoute(http, ADDRESS, [this](const Request&, const std::string& form, Response& response) {
        response.status = keep(form) ? 200 : 400;
    });
}

std::vector<std::string> StatisticsHost::packages() {
    std::vector<std::string> kept;
    // `Received` holds whole seconds, so packages can tie on it; the rowid gives the order
    // instead.
    _database.transact([&](Tables& tables) { kept = tables.texts("SELECT Data FROM Statistics ORDER BY rowid"); });
    return kept;
}

bool StatisticsHost::keep(const std::string& form) {
    const Params fields = decodeForm(form);
    const auto game = fields.find("name");
    const auto data = fields.find("data");
    // A missing field or data that is not Base64 is answered with 400, and nothing is written.
    if (game == fields.end() || data == fields.end() || !isBase64(data->second)) return false;

    _database.transact([&](Tables& tables) {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // A row count and a byte count are both passed on, so many small packages or a few large
        // ones can reach a limit.
        tables.insertKeepingNewest("Statistics", "Game, Data, Received", {game->second, data->second, now},
                                   KEPT_PACKAGES, _limits.keptBytes);
    });
    return true;
}

}  // namespace server
