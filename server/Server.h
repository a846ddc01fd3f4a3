#pragma once

#include <memory>
#include <string>

#include "server/ByteBudget.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Http.h"
#include "server/HttpServer.h"
#include "server/SocialNetwork.h"
#include "server/StaticHost.h"
#include "server/StatisticsHost.h"

namespace server {

// The stand-in for all of the game's peers. It serves this machine only, on threads of its own, for as long as it
// lives.
class Server {
public:
    static constexpr int DEFAULT_PORT = 8735;
    static constexpr int ANY_PORT = 0;
    static constexpr std::size_t BUFFERED_BYTES = 64 << 20;

    // The data folder must exist. Throws when the port or the database cannot be had.
    Server(int port, const std::string& dataFolder, const Limits& limits = {});
    ~Server();

    // Ends in a slash.
    std::string address() const;

    GameServer& game() { return _game; }
    SocialNetwork& social() { return _social; }
    StatisticsHost& statistics() { return _statistics; }

private:
    Limits _limits;
    // What requests, answers and the work on them hold in memory at once.
    ByteBudget _budget{BUFFERED_BYTES};
    Database _database;
    GameServer _game;
    SocialNetwork _social;
    StatisticsHost _statistics;
    StaticHost _static;
    Router _routes;
    // Last, so that it has stopped before anything that its handlers reach goes.
    std::unique_ptr<HttpServer> _http;
};

}  // namespace server
