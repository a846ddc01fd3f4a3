#include "server/Gate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/Text.h"
#include "server/RouteGroup.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// Enough for the few connections of the games on one machine; beyond it, a new one is closed at once.
constexpr std::size_t MAX_CONNECTIONS = 512;
constexpr std::size_t MAX_HEADER_BYTES = 64 << 10;
constexpr std::size_t CHUNK_BYTES = 64 << 10;
constexpr int BACKLOG = 128;
constexpr std::string_view HEADER_END = "\r\n\r\n";
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view TOO_LARGE =
    "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

void makeNonBlocking(int socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
}

// Milliseconds left, at least 0.
int leftUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

// Waits for the socket to be ready for `events`; false once the deadline has passed or the socket has failed.
bool await(int socket, short events, Clock::time_point deadline) {
    pollfd wanted{socket, events, 0};
    while (true) {
        const int left = leftUntil(deadline);
        if (left == 0) return false;
        const int ready = poll(&wanted, 1, left);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

// The value of a header, in lower case, if the request has it.
std::optional<std::string> header(const std::string& head, std::string_view name) {
    std::string lower = head;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t found = lower.find(platform::concat("\r\n", name, ":"));
    if (found == std::string::npos) return std::nullopt;
    const std::size_t start = found + name.size() + 3;
    return std::string(platform::trim(lower.substr(start, lower.find("\r\n", start) - start)));
}

// How many bytes of the request follow its head, or nullopt when they are chunked and can only be passed on.
std::optional<std::size_t> bodySize(const std::string& head) {
    if (header(head, "transfer-encoding")) return std::nullopt;
    const std::string length = header(head, "content-length").value_or("0");
    if (length.empty() || !std::ranges::all_of(length, [](unsigned char c) { return std::isdigit(c); }))
        return MAX_BODY_BYTES + 1;
    return length.size() > 9 ? MAX_BODY_BYTES + 1 : std::stoul(length);
}

// Reads the head of the request and, unless it is chunked, its body. Empty when the sender was too slow or too much.
std::optional<std::string> readRequest(int client, Clock::time_point deadline, bool& tooLarge) {
    std::string request;
    std::array<char, CHUNK_BYTES> chunk{};
    std::optional<std::size_t> wanted;
    while (!wanted || request.size() < *wanted) {
        if (!await(client, POLLIN, deadline)) return std::nullopt;
        const ssize_t got = recv(client, chunk.data(), chunk.size(), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (got <= 0) return std::nullopt;
        request.append(chunk.data(), static_cast<std::size_t>(got));
        if (wanted) continue;
        const std::size_t end = request.find(HEADER_END);
        if (end == std::string::npos) {
            if (request.size() > MAX_HEADER_BYTES) return std::nullopt;
            continue;
        }
        const std::string head = "\r\n" + request.substr(0, end + 2);
        const auto body = bodySize(head);
        if (!body) return request;
        if (*body > MAX_BODY_BYTES) {
            tooLarge = true;
            return std::nullopt;
        }
        wanted = end + HEADER_END.size() + *body;
        // A sender who waits to be asked for the body is asked here, since the server sees nothing before it.
        if (*body > 0 && header(head, "expect") == "100-continue")
            send(client, CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL);
    }
    return request;
}

std::optional<int> connectTo(const std::string& path) {
    const int inner = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (inner < 0) return std::nullopt;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (connect(inner, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(inner);
        return std::nullopt;
    }
    return inner;
}

// One direction of a connection.
struct Flow {
    int from;
    int to;
    std::string pending;
    bool reading = true;
    bool ended = false;
};

// Passes bytes both ways until the server has answered in full, or the deadline.
void relay(int client, int inner, std::string request, Clock::time_point deadline) {
    makeNonBlocking(client);
    makeNonBlocking(inner);
    std::array<Flow, 2> flows{Flow{client, inner, std::move(request)}, Flow{inner, client, {}}};
    std::array<char, CHUNK_BYTES> chunk{};
    while (!flows[1].ended) {
        std::array<pollfd, 2> sockets{pollfd{client, 0, 0}, pollfd{inner, 0, 0}};
        for (std::size_t i = 0; i < flows.size(); ++i) {
            if (flows[i].reading && flows[i].pending.size() < CHUNK_BYTES) sockets[i].events |= POLLIN;
            if (!flows[i].pending.empty()) sockets[1 - i].events |= POLLOUT;
        }
        // A socket that is waited on for nothing would still report its hang-up at once, again and again.
        for (pollfd& socket : sockets) {
            if (socket.events == 0) socket.fd = -1;
        }
        const int left = leftUntil(deadline);
        if (left == 0) return;
        const int ready = poll(sockets.data(), sockets.size(), left);
        if (ready < 0 && errno != EINTR) return;
        for (std::size_t i = 0; i < flows.size(); ++i) {
            Flow& flow = flows[i];
            if (sockets[i].revents & (POLLIN | POLLHUP | POLLERR) && flow.reading) {
                const ssize_t got = recv(flow.from, chunk.data(), chunk.size(), 0);
                if (got > 0) flow.pending.append(chunk.data(), static_cast<std::size_t>(got));
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) flow.reading = false;
            }
            if (sockets[1 - i].revents & POLLOUT && !flow.pending.empty()) {
                const ssize_t sent = send(flow.to, flow.pending.data(), flow.pending.size(), MSG_NOSIGNAL);
                if (sent < 0 && errno != EAGAIN && errno != EINTR) return;
                if (sent > 0) flow.pending.erase(0, static_cast<std::size_t>(sent));
            }
            if (!flow.reading && flow.pending.empty() && !flow.ended) {
                shutdown(flow.to, SHUT_WR);
                flow.ended = true;
            }
        }
    }
}

}  // namespace

Gate::Gate(int port, std::string inner, std::chrono::seconds limit) : _inner(std::move(inner)), _limit(limit) {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (_listener < 0 || bind(_listener, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        listen(_listener, BACKLOG) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (_listener >= 0) close(_listener);
        throw std::runtime_error(platform::concat("cannot listen on port ", port));
    }
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { acceptAll(); });
}

Gate::~Gate() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        for (const int client : _open) shutdown(client, SHUT_RDWR);
    }
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [this] { return _open.empty(); });
}

void Gate::acceptAll() {
    while (true) {
        const int client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int failure = errno;
        std::unique_lock lock(_mutex);
        if (_stopping) {
            if (client >= 0) close(client);
            return;
        }
        if (client < 0) {
            lock.unlock();
            // Out of descriptors, say: the connections that are open end within the limit.
            if (failure != EINTR && failure != ECONNABORTED) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (_open.size() >= MAX_CONNECTIONS) {
            close(client);
            continue;
        }
        _open.insert(client);
        std::thread([this, client] {
            serve(client);
            forget(client);
        }).detach();
    }
}

void Gate::serve(int client) {
    const Clock::time_point deadline = Clock::now() + _limit;
    const int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    makeNonBlocking(client);
    bool tooLarge = false;
    std::optional<std::string> request = readRequest(client, deadline, tooLarge);
    if (tooLarge) {
        // What the sender still sends is read and dropped, so that closing does not throw the answer away.
        send(client, TOO_LARGE.data(), TOO_LARGE.size(), MSG_NOSIGNAL);
        shutdown(client, SHUT_WR);
        std::array<char, CHUNK_BYTES> chunk{};
        while (await(client, POLLIN, deadline)) {
            const ssize_t got = recv(client, chunk.data(), chunk.size(), 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) break;
        }
    }
    if (!request) return;
    const std::optional<int> inner = connectTo(_inner);
    if (!inner) return;
    relay(client, *inner, std::move(*request), deadline);
    close(*inner);
}

void Gate::forget(int client) {
    const std::lock_guard lock(_mutex);
    close(client);
    _open.erase(client);
    _ended.notify_all();
}

}  // namespace server
