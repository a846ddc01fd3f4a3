#include "server/HttpServer.h"

#include <array>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/generic/stream_protocol.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <cstring>
#include <list>
#include <optional>
#include <thread>

#include "platform/Text.h"
#include "server/ByteBudget.h"
#include "server/Http.h"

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
// A body is read this much at a time; a header, which is small, a little at a time.
constexpr std::size_t BODY_READ_BYTES = 64 << 10;

// Whether the parser refused what was sent, rather than the connection ending or timing out.
bool isMalformed(const beast::error_code& error) {
    return &error.category() == &http::make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

std::string_view view(beast::string_view text) {
    return {text.data(), text.size()};
}

}  // namespace

class Connection;

// The listening socket or port, and every connection that it has let in.
class Connections {
public:
    // Listens on the endpoint, a port of 127.0.0.1 or a socket's path.
    Connections(Service service, ByteBudget& budget, const Protocol::endpoint& where, const HttpLimits& limits);
    ~Connections();

    int port() const { return _port; }

    const Service service;
    ByteBudget& budget;
    const HttpLimits limits;
    asio::io_context io{1};
    asio::thread_pool handlers;
    // Oldest first.
    std::list<std::shared_ptr<Connection>> open;
    // What is read while a refused request is thrown away; only the loop's thread reads into it.
    std::array<char, DISCARD_BYTES> discard{};

private:
    void accept();
    void admit(Socket socket);
    // Ends the oldest connection whose request is still on its way; false when there is none.
    bool makeRoom();

    asio::basic_socket_acceptor<Protocol> _acceptor{io};
    asio::steady_timer _retry{io};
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
    // Closes the connection, and gives its bytes back to the budget. Again is nothing.
    void end();

    // Where it stands in the server's list.
    std::list<std::shared_ptr<Connection>>::iterator place;
    // Whether its request has been read whole.
    bool whole = false;

private:
    void onHeader(const beast::error_code& error);
    void readBody();
    void onBody(const beast::error_code& error);
    void handle();
    void reply(Response answer);
    // Answers with the status and no body, then reads and drops what is still sent, so that closing does not throw
    // the answer away.
    void refuse(http::status status);
    void drain();
    // Takes the bytes from the budget for as long as this connection holds them.
    bool hold(std::size_t bytes);

    Connections& _server;
    Stream _stream;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    unsigned _version = 11;
    Clock::time_point _deadline;
    std::size_t _held = 0;
    bool _ended = false;
};

void Connection::start() {
    _parser.emplace();
    _parser->header_limit(static_cast<std::uint32_t>(_server.limits.headerBytes));
    _parser->body_limit(_server.limits.bodyBytes);
    _stream.expires_at(_deadline);
    http::async_read_header(
        _stream, _buffer, *_parser,
        [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->onHeader(error); });
}

void Connection::onHeader(const beast::error_code& error) {
    if (_ended) return;
    if (error == http::error::body_limit) return refuse(http::status::payload_too_large);
    if (error == http::error::header_limit) return refuse(http::status::request_header_fields_too_large);
    if (isMalformed(error)) return refuse(http::status::bad_request);
    if (error) return end();

    // A chunked body has no size until it has arrived, so it is given room for the largest.
    auto& request = _parser->get();
    const std::size_t bodyBytes = _parser->content_length().value_or(_parser->chunked() ? _server.limits.bodyBytes : 0);
    if (!hold(bodyBytes)) return refuse(http::status::service_unavailable);
    if (_parser->chunked()) request.body().reserve(bodyBytes);
    if (bodyBytes > 0) _buffer.reserve(BODY_READ_BYTES);
    _version = request.version();

    // A sender who waits to be asked for the body is asked.
    if (bodyBytes > 0 && platform::asciiLower(view(request[http::field::expect])) == "100-continue") {
        asio::async_write(_stream, asio::buffer(CONTINUE),
                          [self = shared_from_this()](const beast::error_code& failed, std::size_t) {
                              if (self->_ended) return;
                              if (failed) return self->end();
                              self->readBody();
                          });
        return;
    }
    readBody();
}

void Connection::readBody() {
    if (_parser->is_done()) return onBody({});
    _stream.expires_at(_deadline);
    http::async_read(_stream, _buffer, *_parser,
                     [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->onBody(error); });
}

void Connection::onBody(const beast::error_code& error) {
    if (_ended) return;
    if (error == http::error::body_limit) return refuse(http::status::payload_too_large);
    if (isMalformed(error)) return refuse(http::status::bad_request);
    if (error) return end();
    whole = true;
    handle();
}

void Connection::handle() {
    auto& message = _parser->get();
    Request request;
    request.method = std::string(message.method_string());
    const std::string_view target = view(message.target());
    const std::size_t query = target.find('?');
    request.path = decodeUrl(target.substr(0, query), false);
    if (query != std::string_view::npos) request.params = decodeForm(target.substr(query + 1));
    for (const auto& field : message) request.headers.emplace_back(view(field.name_string()), view(field.value()));
    request.body = std::move(message.body());
    _parser.reset();
    _buffer = beast::flat_buffer();

    asio::post(_server.handlers, [self = shared_from_this(), request = std::move(request)]() mutable {
        Response answer;
        {
            // Gone before the answer is counted in its place.
            Request asked = std::move(request);
            answer = self->_server.service(asked);
        }
        asio::post(self->_server.io, [self, answer = std::move(answer)]() mutable { self->reply(std::move(answer)); });
    });
}

void Connection::reply(Response answer) {
    if (_ended) return;
    // An answer is sent whether or not it fits, since what it tells has been done; until it has gone, it keeps the
    // bodies of others out.
    _server.budget.release(_held);
    _held = answer.body.size();
    _server.budget.take(_held);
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
    _stream.expires_at(_deadline);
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
    beast::error_code ignored;
    _stream.socket().shutdown(Socket::shutdown_both, ignored);
    _stream.close();
    _server.budget.release(_held);
    _held = 0;
    // The parser, the buffer and the answer go with the connection, once the reads and writes that still use them
    // have been cancelled.
    _server.open.erase(place);
}

Connections::Connections(Service service, ByteBudget& budget, const Protocol::endpoint& where, const HttpLimits& limits)
    : service(std::move(service)), budget(budget), limits(limits), handlers(limits.handlerThreads) {
    _acceptor.open(where.protocol());
    const bool onPort = where.protocol().family() == AF_INET;
    if (onPort) _acceptor.set_option(asio::socket_base::reuse_address(true));
    _acceptor.bind(where);
    _acceptor.listen(asio::socket_base::max_listen_connections);
    if (onPort) {
        const Protocol::endpoint bound = _acceptor.local_endpoint();
        sockaddr_in address{};
        std::memcpy(&address, bound.data(), std::min<std::size_t>(bound.size(), sizeof(address)));
        _port = ntohs(address.sin_port);
    }
    accept();
    _loop = std::thread([this] { io.run(); });
}

Connections::~Connections() {
    asio::post(io, [this] {
        beast::error_code ignored;
        _acceptor.close(ignored);
        _retry.cancel();
        while (!open.empty()) open.front()->end();
    });
    // Answers that are being worked out still come back to the loop, which drops them.
    handlers.join();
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

bool Connections::makeRoom() {
    const auto waiting = std::ranges::find_if(open, [](const auto& connection) { return !connection->whole; });
    if (waiting == open.end()) return false;
    (*waiting)->end();
    return true;
}

namespace {

std::unique_ptr<Connections> listening(Service service, ByteBudget& budget, const Protocol::endpoint& where,
                                       const HttpLimits& limits, std::string_view name) {
    try {
        return std::make_unique<Connections>(std::move(service), budget, where, limits);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(platform::concat("cannot listen on ", name, ": ", error.code().message()));
    }
}

}  // namespace

HttpServer::HttpServer(Service service, ByteBudget& budget, int port, const HttpLimits& limits)
    : _connections(listening(std::move(service), budget,
                             tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)), limits,
                             platform::concat("port ", port))) {}

HttpServer::HttpServer(Service service, ByteBudget& budget, const std::string& socketPath, const HttpLimits& limits)
    : _connections(listening(std::move(service), budget, asio::local::stream_protocol::endpoint(socketPath), limits,
                             socketPath)) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return _connections->port();
}

}  // namespace server
