#include "server/HttpServer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/generic/stream_protocol.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Text.h"
#include "server/ByteBudget.h"
#include "server/Http.h"
#include "server/SocketPlace.h"

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
// Connections on a TCP port and on a Unix-domain socket are the same to everything past the accept, so both are held
// as a stream of the generic protocol, which either kind of socket converts to.
using Protocol = asio::generic::stream_protocol;
using Socket = Protocol::socket;
using Stream = beast::basic_stream<Protocol>;

namespace {

constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(10);
constexpr std::size_t DISCARD_BYTES = 16 << 10;
// What one read asks of the socket at most.
constexpr std::size_t READ_BYTES = 16 << 10;
// Far longer than a request of the game waits for a handler when nobody floods the server.
constexpr auto CONGESTED_WAIT = std::chrono::seconds(1);

std::string_view view(beast::string_view text) {
    return {text.data(), text.size()};
}

// A body that grows only as its connection makes room for it, never by what the header declares.
struct ArrivingBody {
    using value_type = std::string;

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : _body(body) {}

        void init(const boost::optional<std::uint64_t>&, beast::error_code& error) { error = {}; }
        template <class Buffers>
        std::size_t put(const Buffers& buffers, beast::error_code& error) {
            std::size_t taken = 0;
            for (const auto piece : beast::buffers_range_ref(buffers)) {
                _body.append(static_cast<const char*>(piece.data()), piece.size());
                taken += piece.size();
            }
            error = {};
            return taken;
        }
        void finish(beast::error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

}  // namespace

class Connection;

// The requests that have been read whole, oldest first, and the threads that answer them. They are worked in turn
// while the oldest has waited no longer than a normal answer takes; beyond that, the newest goes first, so that a
// flood of slow requests delays itself rather than the player who has just asked.
class HandlerQueue {
public:
    HandlerQueue(std::size_t threads, std::size_t limit);
    ~HandlerQueue() { stop(); }

    // When the queue is full, the oldest request makes room, and is given back to be refused.
    std::shared_ptr<Connection> push(std::shared_ptr<Connection> connection);
    // Drops the connection's request if it is still waiting.
    void remove(Connection& connection);
    // Lets the handlers that are running finish, and drops the rest. Again is nothing.
    void stop();

private:
    void serve();

    struct Waiting {
        std::shared_ptr<Connection> connection;
        Clock::time_point since;
    };

    const std::size_t _limit;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<Waiting> _waiting;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

// The listening socket or port, and every connection that it has let in.
class Connections {
public:
    // Listens on the place's socket, or without one on the port of 127.0.0.1.
    Connections(const Router& router, Service service, ByteBudget& budget, SocketPlace* place, std::uint16_t port,
                const HttpLimits& limits, Watch watch);
    ~Connections();

    int port() const { return _port; }

    const Router& router;
    const Service service;
    ByteBudget& budget;
    const HttpLimits limits;
    asio::io_context io{1};
    HandlerQueue handlers;
    // Oldest first.
    std::list<std::shared_ptr<Connection>> open;
    // What is read while a refused request is thrown away; only the loop's thread reads into it.
    std::array<char, DISCARD_BYTES> discard{};

private:
    void accept();
    void admit(Socket socket);
    // Ends the oldest connection whose request is still on its way; false when there is none.
    bool makeRoom();
    // Asks the watch, and looks after the place's socket, every little while.
    void watch();
    // Closes the listening socket and every connection.
    void closeAll();
    // Accepts on the listening socket that took the place of the one whose file has gone.
    void listenAgain(int bound);

    SocketPlace* _place;
    Watch _stillServing;
    asio::basic_socket_acceptor<Protocol> _acceptor{io};
    asio::steady_timer _retry{io};
    asio::steady_timer _watch{io};
    // Set on the loop's thread as the server ends: a look at the place that was already due runs after it all the same.
    bool _ending = false;
    asio::executor_work_guard<asio::io_context::executor_type> _working{io.get_executor()};
    int _port = 0;
    std::thread _loop;
};

// One connection, from its accept until its one answer has been sent. Lives on the loop's thread but while its
// handler runs.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Connections& server, Socket socket)
        : _server(server), _stream(std::move(socket)), _deadline(Clock::now() + server.limits.deadline) {}

    void start();
    // Closes the connection, drops its request if no handler has taken it yet, and gives its bytes back to the
    // budget. Again is nothing.
    void end();
    // Works the answer out, on a handler's thread, and hands it to the loop.
    void work(Request asked);
    // Answers with the status and no body, then reads and drops what is still sent, so that closing does not throw
    // the answer away.
    void refuse(http::status status);

    // Where it stands in the server's list.
    std::list<std::shared_ptr<Connection>>::iterator place;
    // Whether its request has been read whole.
    bool whole = false;
    // The request read whole, while it waits for a handler; the queue hands it over.
    Request request;

private:
    void read();
    void onRead(const beast::error_code& error, std::size_t bytes);
    // Feeds the parser what has arrived, and goes on as far as it can.
    void parse();
    // False when the request has been refused, or goes on once asked for its body.
    bool onHead();
    bool requestLineTooLong();
    // Gives the body room for what the read buffer holds, within the budget; false when there is none.
    bool makeRoomForBody();
    void handle();
    // While the request waits and is worked on, notices that the sender has gone or that the deadline has passed,
    // and drops its work.
    void watch();
    // Whether the sender has closed the connection, or its sending half, or reset it; it may have sent more first.
    bool peerHasGone();
    // Sends the answer, which holds `room` of the budget until it has gone.
    void reply(Response answer, std::size_t room);
    void drain();
    // Takes the bytes from the budget for as long as this connection holds them.
    bool hold(std::size_t bytes);
    // What of `bytes` is beyond what the connection holds on its own.
    std::size_t beyondOwn(std::size_t bytes) const { return bytes - std::min(bytes, _server.limits.ownBytes); }
    Clock::time_point idleUntil() const { return std::min(_deadline, Clock::now() + _server.limits.idle); }

    Connections& _server;
    Stream _stream;
    asio::steady_timer _timer{_stream.get_executor()};
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<ArrivingBody>> _parser;
    http::response<http::string_body> _response;
    unsigned _version = 11;
    Clock::time_point _deadline;
    // How far the request line has been looked through for its end, and whether it has been found.
    std::size_t _lineScanned = 0;
    bool _lineFound = false;
    bool _headRead = false;
    std::size_t _bodyBytes = 0;
    std::size_t _held = 0;
    bool _answering = false;
    bool _peerSentMore = false;
    bool _ended = false;
};

void Connection::start() {
    _parser.emplace();
    _parser->header_limit(static_cast<std::uint32_t>(_server.limits.headerBytes));
    _parser->body_limit(_server.limits.bodyBytes);
    read();
}

void Connection::read() {
    // The parser wants more than the buffer may hold: a head, a chunk's line or a trailer that is too long.
    const std::size_t room = _server.limits.headerBytes - std::min(_buffer.size(), _server.limits.headerBytes);
    if (room == 0) {
        return refuse(_headRead ? http::status::bad_request : http::status::request_header_fields_too_large);
    }
    _stream.expires_at(idleUntil());
    _stream.async_read_some(
        _buffer.prepare(std::min(room, READ_BYTES)),
        [self = shared_from_this()](const beast::error_code& error, std::size_t bytes) { self->onRead(error, bytes); });
}

void Connection::onRead(const beast::error_code& error, std::size_t bytes) {
    if (_ended) return;
    if (error) return end();
    _buffer.commit(bytes);
    parse();
}

void Connection::parse() {
    while (_buffer.size() > 0) {
        if (!_headRead && requestLineTooLong()) return refuse(http::status::uri_too_long);
        if (_headRead && !makeRoomForBody()) return refuse(http::status::service_unavailable);
        beast::error_code error;
        _buffer.consume(_parser->put(_buffer.data(), error));
        if (error == http::error::need_more) break;
        if (error == http::error::body_limit) return refuse(http::status::payload_too_large);
        if (error == http::error::header_limit) return refuse(http::status::request_header_fields_too_large);
        if (error) return refuse(http::status::bad_request);
        if (!_headRead && _parser->is_header_done() && !onHead()) return;
        if (_parser->is_done()) return handle();
    }
    read();
}

bool Connection::requestLineTooLong() {
    if (_lineFound) return false;
    const std::string_view data(static_cast<const char*>(_buffer.data().data()), _buffer.size());
    const std::size_t end = data.find('\n', _lineScanned);
    _lineFound = end != std::string_view::npos;
    _lineScanned = _lineFound ? end : data.size();
    // Its length without the line's end.
    const std::size_t length = _lineScanned - (_lineFound && end > 0 && data[end - 1] == '\r');
    return length > _server.limits.requestLineBytes;
}

bool Connection::onHead() {
    _headRead = true;
    const auto& message = _parser->get();
    _version = message.version();
    request.method = std::string(message.method_string());
    const std::string_view target = view(message.target());
    const std::size_t query = target.find('?');
    request.path = decodeUrl(target.substr(0, query), false);
    try {
        if (query != std::string_view::npos) request.params = decodeForm(target.substr(query + 1));
    } catch (const TooManyFields&) {
        refuse(http::status::uri_too_long);
        return false;
    }

    // The route is known before its body is read, and so is the most that it takes.
    _bodyBytes = std::min(_server.router.bodyBytes(request.method, request.path), _server.limits.bodyBytes);
    if (_parser->content_length().value_or(0) > _bodyBytes) {
        refuse(http::status::payload_too_large);
        return false;
    }
    _parser->body_limit(_bodyBytes);

    // A sender who waits to be asked for the body is asked.
    const bool bodyToCome = _parser->chunked() || _parser->content_length().value_or(0) > 0;
    if (bodyToCome && platform::asciiLower(view(message[http::field::expect])) == "100-continue") {
        _stream.expires_at(_deadline);
        asio::async_write(_stream, asio::buffer(CONTINUE),
                          [self = shared_from_this()](const beast::error_code& failed, std::size_t) {
                              if (self->_ended) return;
                              if (failed) return self->end();
                              self->parse();
                          });
        return false;
    }
    return true;
}

bool Connection::makeRoomForBody() {
    std::string& body = _parser->get().body();
    const std::size_t wanted = body.size() + _buffer.size();
    if (wanted <= body.capacity()) return true;
    // It grows by doubling, up to the length declared or the route's most, and only by what has arrived.
    const std::size_t most = _parser->content_length().value_or(_bodyBytes);
    const std::size_t grown = std::min(most, std::max(wanted, 2 * body.capacity()));
    if (grown <= body.capacity()) return true;
    if (!hold(beyondOwn(grown) - beyondOwn(body.capacity()))) return false;
    std::string larger;
    larger.reserve(grown);
    larger.append(body);
    body.swap(larger);
    return true;
}

void Connection::handle() {
    whole = true;
    auto& message = _parser->get();
    for (const auto& field : message) request.headers.emplace_back(view(field.name_string()), view(field.value()));
    request.body = std::move(message.body());
    _parser.reset();
    _buffer = beast::flat_buffer();
    // One who sent his request and went at once is gone before it is queued.
    if (peerHasGone()) return end();
    if (const auto displaced = _server.handlers.push(shared_from_this()))
        displaced->refuse(http::status::service_unavailable);
    _timer.expires_at(_deadline);
    _timer.async_wait([self = shared_from_this()](const beast::error_code& error) {
        if (!error && !self->_answering) self->end();
    });
    watch();
}

void Connection::watch() {
    _stream.socket().async_wait(Socket::wait_read, [self = shared_from_this()](const beast::error_code& error) {
        if (self->_ended || self->_answering) return;
        if (error || self->peerHasGone()) return self->end();
        // One who sends more after his request is still there; one who has sent nothing yet is watched on.
        if (!self->_peerSentMore) self->watch();
    });
}

bool Connection::peerHasGone() {
    auto& socket = _stream.socket();
    beast::error_code failed;
    char next = 0;
    socket.non_blocking(true, failed);
    if (!failed) socket.receive(asio::buffer(&next, 1), Socket::message_peek, failed);
    if (failed == asio::error::would_block || failed == asio::error::try_again) return false;
    _peerSentMore = !failed;
    // Gone, or closing its side: nobody waits for the answer.
    return static_cast<bool>(failed);
}

void Connection::work(Request asked) {
    Response answer;
    {
        // Gone before the answer is counted in its place.
        Request held = std::move(asked);
        answer = _server.service(held);
    }
    // An answer beyond what the connection holds on its own waits for nobody: without room it goes here, before it
    // is handed on.
    std::size_t room = beyondOwn(answer.body.size());
    if (!_server.budget.reserve(room)) {
        answer = Response{static_cast<int>(http::status::service_unavailable)};
        room = 0;
    }
    asio::post(_server.io, [self = shared_from_this(), answer = std::move(answer), room]() mutable {
        self->reply(std::move(answer), room);
    });
}

void Connection::reply(Response answer, std::size_t room) {
    if (_ended) return _server.budget.release(room);
    _answering = true;
    _timer.cancel();
    _server.budget.release(_held);
    _held = room;
    _response = {};
    _response.version(_version);
    _response.result(static_cast<unsigned>(answer.status));
    if (!answer.contentType.empty()) _response.set(http::field::content_type, answer.contentType);
    for (const auto& [name, value] : answer.headers) _response.set(name, value);
    _response.body() = std::move(answer.body);
    _response.keep_alive(false);
    _response.prepare_payload();
    _stream.expires_at(_deadline);
    http::async_write(_stream, _response,
                      [self = shared_from_this()](const beast::error_code&, std::size_t) { self->end(); });
}

void Connection::refuse(http::status status) {
    _answering = true;
    _timer.cancel();
    _parser.reset();
    _buffer = beast::flat_buffer();
    _server.budget.release(_held);
    _held = 0;
    _response = {};
    _response.version(_version);
    _response.result(status);
    _response.keep_alive(false);
    _response.prepare_payload();
    _stream.expires_at(_deadline);
    http::async_write(_stream, _response, [self = shared_from_this()](const beast::error_code& error, std::size_t) {
        if (self->_ended) return;
        if (error) return self->end();
        beast::error_code ignored;
        self->_stream.socket().shutdown(Socket::shutdown_send, ignored);
        self->drain();
    });
}

void Connection::drain() {
    _stream.expires_at(idleUntil());
    _stream.async_read_some(asio::buffer(_server.discard),
                            [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                                if (self->_ended) return;
                                if (error) return self->end();
                                self->drain();
                            });
}

bool Connection::hold(std::size_t bytes) {
    if (!_server.budget.reserve(bytes)) return false;
    _held += bytes;
    return true;
}

void Connection::end() {
    if (_ended) return;
    const auto keep = shared_from_this();
    _ended = true;
    _server.handlers.remove(*this);
    _timer.cancel();
    beast::error_code ignored;
    _stream.socket().shutdown(Socket::shutdown_both, ignored);
    _stream.close();
    _server.budget.release(_held);
    _held = 0;
    // The parser, the buffer and the answer go with the connection, once the reads and writes that still use them
    // have been cancelled.
    _server.open.erase(place);
}

HandlerQueue::HandlerQueue(std::size_t threads, std::size_t limit) : _limit(limit) {
    for (std::size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { serve(); });
}

std::shared_ptr<Connection> HandlerQueue::push(std::shared_ptr<Connection> connection) {
    std::shared_ptr<Connection> displaced;
    {
        const std::lock_guard lock(_mutex);
        if (_stopping) return connection;
        if (_waiting.size() >= _limit) {
            displaced = std::move(_waiting.front().connection);
            _waiting.pop_front();
            displaced->request = {};
        }
        _waiting.push_back({std::move(connection), Clock::now()});
    }
    _ready.notify_one();
    return displaced;
}

void HandlerQueue::remove(Connection& connection) {
    const std::lock_guard lock(_mutex);
    const auto found =
        std::ranges::find_if(_waiting, [&](const Waiting& waiting) { return waiting.connection.get() == &connection; });
    if (found == _waiting.end()) return;
    _waiting.erase(found);
    connection.request = {};
}

void HandlerQueue::stop() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _waiting.clear();
    }
    _ready.notify_all();
    for (std::thread& thread : _threads) {
        if (thread.joinable()) thread.join();
    }
}

void HandlerQueue::serve() {
    while (true) {
        std::shared_ptr<Connection> connection;
        Request asked;
        {
            std::unique_lock lock(_mutex);
            _ready.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            if (_stopping) return;
            const bool congested = Clock::now() - _waiting.front().since > CONGESTED_WAIT;
            if (congested) {
                connection = std::move(_waiting.back().connection);
                _waiting.pop_back();
            } else {
                connection = std::move(_waiting.front().connection);
                _waiting.pop_front();
            }
            asked = std::move(connection->request);
        }
        connection->work(std::move(asked));
    }
}

Connections::Connections(const Router& router, Service service, ByteBudget& budget, SocketPlace* place,
                         std::uint16_t port, const HttpLimits& limits, Watch watch)
    : router(router),
      service(std::move(service)),
      budget(budget),
      limits(limits),
      handlers(limits.handlerThreads, limits.queuedRequests),
      _place(place),
      _stillServing(std::move(watch)) {
    if (_place) {
        _acceptor.assign(Protocol(AF_UNIX, 0), _place->listen());
    } else {
        const Protocol::endpoint where = tcp::endpoint(asio::ip::address_v4::loopback(), port);
        _acceptor.open(where.protocol());
        _acceptor.set_option(asio::socket_base::reuse_address(true));
        _acceptor.bind(where);
        _acceptor.listen(asio::socket_base::max_listen_connections);
        const Protocol::endpoint bound = _acceptor.local_endpoint();
        sockaddr_in address{};
        std::memcpy(&address, bound.data(), std::min<std::size_t>(bound.size(), sizeof(address)));
        _port = ntohs(address.sin_port);
    }
    if (_place || _stillServing) this->watch();
    accept();
    _loop = std::thread([this] { io.run(); });
}

Connections::~Connections() {
    asio::post(io, [this] {
        _ending = true;
        closeAll();
    });
    // Answers that are being worked out still come back to the loop, which drops them.
    handlers.stop();
    _working.reset();
    _loop.join();
}

void Connections::accept() {
    _acceptor.async_accept(io, [this](const beast::error_code& error, Socket socket) {
        if (error == asio::error::operation_aborted || !_acceptor.is_open()) return;
        if (error) {
            // Out of descriptors, say: the open connections end by their deadlines.
            _retry.expires_after(ACCEPT_RETRY);
            _retry.async_wait([this](const beast::error_code& stopped) {
                if (!stopped) accept();
            });
            return;
        }
        admit(std::move(socket));
        accept();
    });
}

void Connections::admit(Socket socket) {
    if (open.size() >= limits.connections && !makeRoom()) return;
    beast::error_code ignored;
    if (_port != 0) socket.set_option(tcp::no_delay(true), ignored);
    auto connection = std::make_shared<Connection>(*this, std::move(socket));
    connection->place = open.insert(open.end(), connection);
    connection->start();
}

void Connections::watch() {
    _watch.expires_after(HttpServer::WATCH_INTERVAL);
    _watch.async_wait([this](const beast::error_code& stopped) {
        if (stopped || _ending) return;
        // Answers are handed over on this thread, so none goes out once the watch has said no.
        if (_stillServing && !_stillServing()) return closeAll();
        if (_place) {
            if (const int bound = _place->replaceIfGone(); bound >= 0) listenAgain(bound);
        }
        watch();
    });
}

void Connections::closeAll() {
    beast::error_code ignored;
    _acceptor.close(ignored);
    _retry.cancel();
    _watch.cancel();
    while (!open.empty()) open.front()->end();
}

void Connections::listenAgain(int bound) {
    // Whoever connected before the old socket's file went is let in before that socket is closed.
    beast::error_code failed;
    _acceptor.non_blocking(true, failed);
    while (!failed) {
        Socket socket(io);
        _acceptor.accept(socket, failed);
        if (!failed) admit(std::move(socket));
    }
    _acceptor.close(failed);
    _acceptor.assign(Protocol(AF_UNIX, 0), bound, failed);
    if (failed) close(bound);
    _retry.cancel();
    accept();
}

bool Connections::makeRoom() {
    const auto waiting = std::ranges::find_if(open, [](const auto& connection) { return !connection->whole; });
    if (waiting == open.end()) return false;
    (*waiting)->end();
    return true;
}

namespace {

std::unique_ptr<Connections> listening(const Router& router, Service service, ByteBudget& budget, SocketPlace* place,
                                       std::uint16_t port, const HttpLimits& limits, Watch watch,
                                       std::string_view name) {
    try {
        return std::make_unique<Connections>(router, std::move(service), budget, place, port, limits, std::move(watch));
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(platform::concat("cannot listen on ", name, ": ", error.code().message()));
    }
}

}  // namespace

HttpServer::HttpServer(const Router& router, Service service, ByteBudget& budget, int port, const HttpLimits& limits,
                       Watch watch)
    : _connections(listening(router, std::move(service), budget, nullptr, static_cast<std::uint16_t>(port), limits,
                             std::move(watch), platform::concat("port ", port))) {}

HttpServer::HttpServer(const Router& router, Service service, ByteBudget& budget, SocketPlace& place,
                       const HttpLimits& limits, Watch watch)
    : _connections(listening(router, std::move(service), budget, &place, 0, limits, std::move(watch), place.path())) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return _connections->port();
}

}  // namespace server
