#include "server/Server.h"

#include <httplib.h>

#include <filesystem>

#include "platform/Log.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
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
    _http->set_tcp_nodelay(true);
    _http->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        platform::logErrorsOf([&] { std::rethrow_exception(error); });
        response.status = 500;
    });
    listen(port);
}

Server::~Server() {
    _http->stop();
    _listener.join();
}

std::string Server::address() const {
    return platform::concat("http://", LOOPBACK, ':', _port, '/');
}

void Server::listen(int port) {
    // The library's own options would let a second server share the port unnoticed.
    _http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    _port = port == ANY_PORT ? _http->bind_to_any_port(LOOPBACK) : _http->bind_to_port(LOOPBACK, port) ? port : -1;
    if (_port < 0) throw std::runtime_error(platform::concat("cannot listen on port ", port));

    _listener = std::thread([this] { _http->listen_after_bind(); });
    // Until then a stop would be missed.
    while (!_http->is_running()) std::this_thread::yield();
}

}  // namespace server
