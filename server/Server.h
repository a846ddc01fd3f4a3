#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Gate.h"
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

    // The data folder must exist. Throws when the port or the database cannot be had.
    Server(int port, const std::string& dataFolder, const Limits& limits = {});
    ~Server();

    // Ends in a slash.
    std::string address() const;

    GameServer& game() { return _game; }
    SocialNetwork& social() { return _social; }
    StatisticsHost& statistics() { return _statistics; }

private:
    // A folder that only this user may enter, for the HTTP server's socket, gone with the server.
    struct SocketFolder {
        SocketFolder();
        ~SocketFolder();
        std::string path;
    };

    void listen(int port);

    Limits _limits;
    SocketFolder _socketFolder;
    Database _database;
    GameServer _game;
    SocialNetwork _social;
    StatisticsHost _statistics;
    StaticHost _static;
    std::unique_ptr<httplib::Server> _http;
    std::thread _listener;
    std::unique_ptr<Gate> _gate;
};

}  // namespace server
