#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/TrustedFolder.h"
#include "server/ByteBudget.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Http.h"
#include "server/HttpServer.h"
#include "server/SocialNetwork.h"
#include "server/SocketPlace.h"
#include "server/StaticHost.h"
#include "server/StatisticsHost.h"

namespace server {

// A Unix-domain socket to listen on, at this path.
struct OnSocket {
    std::string path;
};

// The data folder, made if it is missing, checked as a trusted folder, with its "run" folder and the files of the
// database: throws, naming the place and what is wrong, when one is a link, belongs to another user or may be written
// by others, since whoever may write there could put his own in their place.
std::unique_ptr<platform::TrustedFolder> checkedDataFolder(const std::string& dataFolder);

// Told why, on the server's own thread, once the server has stopped serving by itself; it should then be ended.
using Stopped = std::function<void(const std::string& why)>;

// The stand-in for all of the game's peers. It serves this machine only, on threads of its own, for as long as it
// lives: its owner on a socket, or on a TCP port of 127.0.0.1 whoever names it as its own site.
class Server {
public:
    static constexpr int ANY_PORT = 0;
    static constexpr std::size_t BUFFERED_BYTES = 64 << 20;

    // Throws when the data folder may not be trusted (see checkedDataFolder), or when the port or the database cannot
    // be had. The database and the published files are reached through the folder checked at the start. Once that
    // folder is no longer at its path, what is stored could not be found again: the server then answers nothing more,
    // and is stopped.
    Server(int port, const std::string& dataFolder, const Limits& limits = {}, Stopped stopped = {});
    // Throws when the socket's folder is not the owner's alone, or when another server listens there.
    Server(const OnSocket& socket, const std::string& dataFolder, const Limits& limits = {}, Stopped stopped = {});
    ~Server();

    // Ends in a slash. On the socket, the root under which the game's addresses go there.
    std::string address() const;

    GameServer& game() { return _game; }
    SocialNetwork& social() { return _social; }
    StatisticsHost& statistics() { return _statistics; }

private:
    Server(std::optional<OnSocket> socket, int port, const std::string& dataFolder, const Limits& limits,
           Stopped stopped);
    // Whether the data folder is still the one at its path; when it is not, tells whoever stops the server why.
    bool dataFolderThere() const;
    // Refuses a request on the port that comes from another site, before any route sees it.
    Response answer(Request& request) const;
    bool fromOwnSite(const Request& request) const;

    Limits _limits;
    Stopped _stopped;
    std::unique_ptr<platform::TrustedFolder> _data;
    // What requests, answers and the work on them hold in memory at once.
    ByteBudget _budget{BUFFERED_BYTES};
    Database _database;
    GameServer _game;
    SocialNetwork _social;
    StatisticsHost _statistics;
    StaticHost _static;
    Router _routes;
    // 0 on the socket, and until the port is known.
    std::atomic<int> _port{0};
    std::optional<SocketPlace> _place;
    // Last, so that it has stopped before anything that its handlers reach goes.
    std::unique_ptr<HttpServer> _http;
};

}  // namespace server
