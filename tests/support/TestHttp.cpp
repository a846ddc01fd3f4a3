/*
 * Decides the fate of each request in a fixed order: held, given a set answer, passed to the
 * test's server, or failed as offline. Answers made here are posted to the loop, so a handler
 * never runs inside `send`.
 */
#include "support/TestHttp.h"

#include <stdexcept>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/LocalServer.h"

namespace test {

using namespace platform;

TestHttp::TestHttp(Loop& loop) : _loop(loop) {}

TestHttp::~TestHttp() = default;

void TestHttp::send(HttpRequest request, Handler handler) {
    requests.push_back(request);
    // Holding comes before the set answers. Only the handler is kept, so a held request waits for
    // `release` even if `holding` is turned off meanwhile.
    if (holding) return _held.push_back(std::move(handler));

    const decltype(_answers)::value_type* best = nullptr;
    for (const auto& entry : _answers) {
        const bool matches = request.url.find(entry.first) != std::string::npos;
        // With answers for "/a" and "/a/b", an address holding "/a/b" gets the second. Of equally
        // long matches, the first in the map's order stays.
        if (matches && (!best || entry.first.size() > best->first.size())) best = &entry;
    }
    if (best) return reply(std::move(handler), best->second);

    // The build's own addresses, and those of a server on a port, go to the test's server.
    constexpr std::string_view ON_PORT = "http://127.0.0.1:";
    const std::string_view local = localServerRoot();
    if (_serverAddress.empty() || !(request.url.starts_with(local) || request.url.starts_with(ON_PORT))) {
        return reply(std::move(handler), {.failure = HttpFailure::IO, .error = "offline"});
    }
    // With port 8735 the slash is at index 21, so 22 characters are replaced. The path loses its
    // leading slash, and the server address has to end in one.
    const std::size_t root = request.url.starts_with(local) ? local.size() : request.url.find('/', ON_PORT.size()) + 1;
    request.url.replace(0, root, _serverAddress);
    _network->send(std::move(request), std::move(handler));
    _network->finishTransfers();
}

void TestHttp::answer(const std::string& words, std::string body, int status) {
    _answers[words] = HttpResponse::withStatus(status, std::move(body));
}

void TestHttp::release(const HttpResponse& response) {
    if (_held.empty()) throw std::logic_error("no request is waiting");
    reply(std::move(_held.front()), response);
    _held.pop_front();
}

void TestHttp::connectTo(std::string serverAddress) {
    _serverAddress = std::move(serverAddress);
    // The client is made once and kept. An empty address only makes later requests fail as
    // offline.
    if (!_network) _network = std::make_unique<CurlHttp>(_loop);
}

void TestHttp::reply(Handler handler, HttpResponse response) {
    // The task owns the handler and the response, since the caller's own may be gone by the next
    // turn.
    _loop.post([handler = std::move(handler), response = std::move(response)] { handler(response); });
}

}  // namespace test
