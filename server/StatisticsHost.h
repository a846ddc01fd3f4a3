#pragma once

#include <string>
#include <vector>

#include "server/Limits.h"
#include "server/RouteGroup.h"

namespace server {

class Database;

// Keeps the newest packages of usage statistics that the game has posted, as many as fit in the limits.
class StatisticsHost final : public RouteGroup {
public:
    StatisticsHost(Database& database, const Limits& limits);

    void addRoutes(Router& http) override;

    // Each is the Base64 of a JSON list of events. Oldest first.
    std::vector<std::string> packages();

private:
    bool keep(const std::string& form);

    Database& _database;
    const Limits& _limits;
};

}  // namespace server
