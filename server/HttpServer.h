#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace server {

class ByteBudget;
class Connections;
class Router;
class SocketPlace;
struct Request;
struct Response;

// Answers one request that has been read whole. Called on several threads at once.
using Service = std::function<Response(Request&)>;

// Asked every few seconds, on the server's own thread and before the socket is looked after, whether the server may go
// on. Once it answers false it is asked no more: the socket or port is closed, and every connection ends without the
// answer that may still be worked out for it.
using Watch = std::function<bool()>;

// What one HTTP server holds at most, and for how long.
struct HttpLimits {
    // The request line alone; beyond it, 414.
    std::size_t requestLineBytes = 8 << 10;
    // The request line and the header lines together. It is also the most that a connection's read buffer holds, so
    // it bounds a chunk's line and the trailer too.
    std::size_t headerBytes = 64 << 10;
    // However the body is framed: a declared length, or chunks added up. A route may take less.
    std::size_t bodyBytes = 4 << 20;
    // What a connection holds of its body, and then of its answer, besides the budget; beyond it, each byte is
    // taken from the budget. So a small request and its small answer, such as one that reports a change, always
    // find room.
    std::size_t ownBytes = 16 << 10;
    // Beyond it, a new connection takes the place of the oldest one whose request has not arrived whole.
    std::size_t connections = 512;
    // From the connection's start until its answer has gone out.
    std::chrono::seconds deadline{20};
    // A sender who sends nothing for this long while his request is read, or after it has been refused, is closed.
    // A client on this machine sends its request at once, so it never comes near.
    std::chrono::seconds idle{5};
    // The threads that run the routes' handlers; no thread waits on a connection.
    std::size_t handlerThreads = 4;
    // Requests read whole and waiting for a handler; beyond it, 503.
    std::size_t queuedRequests = 256;
};

// Serves on a TCP port of 127.0.0.1 or on a Unix-domain socket, one request on each connection, on threads of its
// own, for as long as it lives. One thread reads and writes every connection; the handlers run on a few others.
class HttpServer {
public:
    // How often a running server asks its watch, and looks whether its socket is still at its path.
    static constexpr std::chrono::seconds WATCH_INTERVAL{2};

    // Any free port for 0. Throws when the port cannot be had. The router says how large a body each route takes, and
    // the service answers; they and the budget must outlive the server. The bodies and answers of all connections are
    // held within the budget, counted as they arrive, and a request whose body or answer finds no room there gets 503.
    HttpServer(const Router& router, Service service, ByteBudget& budget, int port, const HttpLimits& limits,
               Watch watch = {});
    // Listens on the place's socket, and every few seconds has it bound again if it has gone. The place must
    // outlive the server.
    HttpServer(const Router& router, Service service, ByteBudget& budget, SocketPlace& place, const HttpLimits& limits,
               Watch watch = {});
    ~HttpServer();

    // 0 on a socket.
    int port() const;

private:
    std::unique_ptr<Connections> _connections;
};

}  // namespace server
