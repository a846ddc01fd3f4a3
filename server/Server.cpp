#include "server/Server.h"

#include <filesystem>

#include "platform/Text.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

std::string programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

Server::Server(int port, const std::string& dataFolder, const Limits& limits)
    : _limits(limits),
      _database(dataFolder + "/server.db"),
      _game(_database, _budget, _limits),
      _social(_database, _game, _limits),
      _statistics(_database, _limits),
      _static(programFolder(), dataFolder) {
    // The static host takes whatever is left, so it comes last.
    for (RouteGroup* group : std::initializer_list<RouteGroup*>{&_game, &_social, &_statistics, &_static})
        group->addRoutes(_routes);
    HttpLimits http;
    http.bodyBytes = MAX_BODY_BYTES;
    http.deadline = std::chrono::seconds(_limits.requestSeconds);
    _http = std::make_unique<HttpServer>(_routes, _budget, port, http);
}

Server::~Server() = default;

std::string Server::address() const {
    return platform::concat("http://", LOOPBACK, ':', _http->port(), '/');
}

}  // namespace server
