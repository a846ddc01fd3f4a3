#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace server {

class ByteBudget;
class Connections;
struct Request;
struct Response;

// Answers one request that has been read whole. Called on several threads at once.
using Service = std::function<Response(Request&)>;

// What one HTTP server holds at most, and for how long.
struct HttpLimits {
    // The request line and the header lines together.
    std::size_t headerBytes = 64 << 10;
    // However the body is framed: a declared length, or chunks added up.
    std::size_t bodyBytes = 4 << 20;
    // Beyond it, a new connection takes the place of the oldest one whose request has not arrived whole.
    std::size_t connections = 512;
    // From the connection's start until its answer has gone out.
    std::chrono::seconds deadline{20};
    // The threads that run the routes' handlers; no thread waits on a connection.
    std::size_t handlerThreads = 4;
};

// Serves on a TCP port of 127.0.0.1 or on a Unix-domain socket, one request on each connection, on threads of its
// own, for as long as it lives. One thread reads and writes every connection; the handlers run on a few others.
class HttpServer {
public:
    // Any free port for 0. Throws when the port cannot be had. The service and the budget must outlive the server;
    // the bodies and answers of all connections are held within the budget, and a request whose body finds no room
    // there gets 503.
    HttpServer(Service service, ByteBudget& budget, int port, const HttpLimits& limits);
    // Listens on a socket made at `socketPath`, which must not exist; the caller sees to its folder and removes it.
    HttpServer(Service service, ByteBudget& budget, const std::string& socketPath, const HttpLimits& limits);
    ~HttpServer();

    // 0 on a socket.
    int port() const;

private:
    std::unique_ptr<Connections> _connections;
};

}  // namespace server
