#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/Limits.h"
#include "server/RouteGroup.h"

namespace server {

class Database;
class GameServer;

// A social network just big enough for the game: accounts, requests, pictures and posts. Everyone on it is friends with
// everyone else.
class SocialNetwork final : public RouteGroup {
public:
    // `address` is the server's own root, ending in a slash, from which the network's addresses are made.
    SocialNetwork(Database& database, GameServer& game, const Limits& limits, std::function<std::string()> address);

    void addRoutes(Router& http) override;

    // The names of all posts, oldest first.
    std::vector<std::string> posts();

private:
    Database& _database;
    GameServer& _game;
    const Limits& _limits;
    const std::function<std::string()> _address;
};

}  // namespace server
