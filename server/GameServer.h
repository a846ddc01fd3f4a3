#pragma once

#include <string>

#include "server/RouteGroup.h"

namespace server {

class Database;

// Answers the game's signed JSON requests: registration, online saves and friends.
class GameServer final : public RouteGroup {
public:
    explicit GameServer(Database& database);

    void addRoutes(httplib::Server& http) override;

    // The social network's word that a user has logged in on a device. The device's next request that names the user
    // ties the two; nothing else does.
    void vouchFor(const std::string& socialId, const std::string& deviceId);

private:
    std::string answer(const std::string& signature, const std::string& body);

    Database& _database;
};

}  // namespace server
