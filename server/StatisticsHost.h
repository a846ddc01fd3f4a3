#pragma once

#include <string>
#include <vector>

#include "server/RouteGroup.h"

namespace server {

class Database;

// Keeps the newest packages of usage statistics that the game has posted.
class StatisticsHost final : public RouteGroup {
public:
    explicit StatisticsHost(Database& database);

    void addRoutes(httplib::Server& http) override;

    // Each is the Base64 of a JSON list of events. Oldest first.
    std::vector<std::string> packages();

private:
    bool keep(const std::string& form);

    Database& _database;
};

}  // namespace server
