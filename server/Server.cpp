#include "server/Server.h"

#include <httplib.h>

#include <filesystem>

#include "platform/Log.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
// They only ever see requests that have arrived whole.
constexpr std::size_t WORKER_THREADS = 4;

std::string programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

Server::Server(int port, const std::string& dataFolder, const Limits& limits)
    : _limits(limits),
      _database(dataFolder + "/server.db"),
      _game(_database, _limits),
      _social(_database, _game, _limits),
      _statistics(_database, _limits),
      _static(programFolder(), dataFolder),
      _http(std::make_unique<httplib::Server>()) {
    // The static host takes whatever is left, so it comes last.
    for (RouteGroup* group : std::initializer_list<RouteGroup*>{&_game, &_social, &_statistics, &_static})
        group->addRoutes(*_http);

    _http->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    _http->set_payload_max_length(MAX_BODY_BYTES);
    // An idle connection would hold a worker, and hold up the end.
    _http->set_keep_alive_max_count(1);
    _http->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        platform::logErrorsOf([&] { std::rethrow_exception(error); });
        response.status = 500;
    });
    listen(port);
}

Server::~Server() {
    _gate.reset();
    _http->stop();
    _listener.join();
}

std::string Server::address() const {
    return platform::concat("http://", LOOPBACK, ':', _gate->port(), '/');
}

Server::SocketFolder::SocketFolder() {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = platform::concat(temporary && *temporary ? temporary : "/tmp", "/skelvane-server-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the server's socket");
    path = pattern;
}

Server::SocketFolder::~SocketFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void Server::listen(int port) {
    const std::string socket = _socketFolder.path + "/http";
    _http->set_address_family(AF_UNIX);
    // The library asks for a port even here, and takes 0 to mean that it should find one out.
    constexpr int UNUSED_PORT = 80;
    if (!_http->bind_to_port(socket, UNUSED_PORT)) throw std::runtime_error("cannot open the server's socket");
    // The port is taken only once the HTTP server can answer what comes in through it.
    _gate = std::make_unique<Gate>(port, socket, std::chrono::seconds(_limits.requestSeconds));
    _listener = std::thread([this] { _http->listen_after_bind(); });
    // Until then a stop would be missed.
    while (!_http->is_running()) std::this_thread::yield();
}

}  // namespace server
