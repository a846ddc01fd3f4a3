#include "server/Server.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/Text.h"
#include "platform/desktop/LocalServer.h"
#include "platform/desktop/Sqlite.h"
#include "platform/desktop/TrustedFolder.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int FORBIDDEN = 403;
constexpr std::string_view WEB = "http://";
constexpr std::string_view DATABASE = "server.db";

std::string programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

std::unique_ptr<platform::TrustedFolder> checkedDataFolder(const std::string& dataFolder) {
    auto folder = std::make_unique<platform::TrustedFolder>(dataFolder);
    std::vector<platform::TrustedFolder::Entry> places = {{"run", true}};
    for (std::string& name : platform::Sqlite::filesOf(std::string(DATABASE))) places.push_back({std::move(name)});
    if (std::string fault = folder->entriesFault(places); !fault.empty()) throw std::runtime_error(fault);
    return folder;
}

Server::Server(int port, const std::string& dataFolder, const Limits& limits, Stopped stopped)
    : Server(std::nullopt, port, dataFolder, limits, std::move(stopped)) {}

Server::Server(const OnSocket& socket, const std::string& dataFolder, const Limits& limits, Stopped stopped)
    : Server(socket, 0, dataFolder, limits, std::move(stopped)) {}

Server::Server(std::optional<OnSocket> socket, int port, const std::string& dataFolder, const Limits& limits,
               Stopped stopped)
    : _limits(limits),
      _stopped(std::move(stopped)),
      _data(checkedDataFolder(dataFolder)),
      _database(_data->inside(DATABASE)),
      _game(_database, _budget, _limits),
      _social(_database, _game, _limits, [this] { return address(); }),
      _statistics(_database, _limits),
      _static(programFolder(), _data->inside()) {
    // The static host takes whatever is left, so it comes last.
    for (RouteGroup* group : std::initializer_list<RouteGroup*>{&_game, &_social, &_statistics, &_static})
        group->addRoutes(_routes);
    HttpLimits http;
    http.bodyBytes = MAX_BODY_BYTES;
    http.deadline = std::chrono::seconds(_limits.requestSeconds);
    Service service = [this](Request& request) { return answer(request); };
    // Looked at before the socket, whose folder may lie in the data folder and would be made again.
    Watch watch = [this] { return dataFolderThere(); };
    if (socket) {
        _place.emplace(socket->path);
        _http = std::make_unique<HttpServer>(_routes, std::move(service), _budget, *_place, http, std::move(watch));
    } else {
        // Until the port is known, which it is at once unless any free one was asked for, every request is refused.
        _port = port;
        _http = std::make_unique<HttpServer>(_routes, std::move(service), _budget, port, http, std::move(watch));
        _port = _http->port();
    }
}

Server::~Server() = default;

std::string Server::address() const {
    if (_place) return std::string(platform::localServerRoot());
    return platform::concat("http://", LOOPBACK, ':', _port.load(), '/');
}

// What is written into a folder that was removed is lost when the server ends, and what lies in one moved away is not
// where the next server looks; a folder made at the path in its place holds none of it.
bool Server::dataFolderThere() const {
    if (_data->stillAtItsPath()) return true;
    if (_stopped) {
        _stopped(platform::concat("the data folder ", _data->path(),
                                  " had gone; stopping, since nothing stored from now on would be kept"));
    }
    return false;
}

Response Server::answer(Request& request) const {
    if (!_place && !fromOwnSite(request)) return Response{FORBIDDEN};
    return _routes.answer(request);
}

// A page that a browser was sent to by another site, even one whose name has been made to lead here, names that site
// in its Host, and in its Origin when it posts. Only the names of this machine, with the port, are this server's.
bool Server::fromOwnSite(const Request& request) const {
    const int port = _port.load();
    if (port == 0) return false;
    const std::string hosts[] = {platform::concat(LOOPBACK, ':', port), platform::concat("localhost:", port)};
    const auto isOwn = [&](std::string_view host) {
        const std::string lower = platform::asciiLower(host);
        return std::ranges::find(hosts, lower) != std::end(hosts);
    };
    int named = 0;
    for (const auto& [name, value] : request.headers) {
        const std::string field = platform::asciiLower(name);
        if (field == "host" && (++named > 1 || !isOwn(value))) return false;
        if (field == "origin" && !(value.starts_with(WEB) && isOwn(std::string_view(value).substr(WEB.size()))))
            return false;
    }
    return named == 1;
}

}  // namespace server
