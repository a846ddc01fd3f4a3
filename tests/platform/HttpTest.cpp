/*
 * Runs CurlHttp against real sockets on the loopback address and checks which answers count as
 * success. RawPeer plays the server and sends fixed bytes; fetch() makes one request and turns its
 * own loop until the callback has filled the answer. The cases tell IO failures from addresses
 * refused for SECURITY. UrlMonitor is tested with the answers set on the platform's test HTTP
 * instead.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "platform/Text.h"
#include "platform/UrlMonitor.h"
#include "platform/desktop/CurlHttp.h"
#include "support/TestPlatform.h"

using namespace platform;

namespace {

// A socket that sends its one caller exactly the given bytes. With none to send it never picks up.
class RawPeer {
public:
    explicit RawPeer(const std::string& reply) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // With no port given the system picks a free one, which getsockname writes back for the
        // url.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        socklen_t size = sizeof(place);
        EXPECT_EQ(bind(_socket, generic, size) | listen(_socket, 1) | getsockname(_socket, generic, &size), 0);
        url = concat("http://127.0.0.1:", ntohs(place.sin_port), '/');
        // The kernel completes connections to a listening socket without accept(), so the caller
        // connects and then waits in vain.
        if (reply.empty()) return;
        _thread = std::jthread([this, reply] {
            const int caller = accept(_socket, nullptr, nullptr);
            char request[1024];
            // The request is read before the close, since closing a TCP socket with unread data
            // can reset the connection and lose the reply.
            recv(caller, request, sizeof(request), 0);
            send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(caller);
        });
    }
    ~RawPeer() { close(_socket); }

    std::string url;

private:
    int _socket;
    std::jthread _thread;
};

HttpResponse fetch(const std::string& url, Millis timeout = CurlHttp::DEFAULT_TIMEOUT, bool truncate = false) {
    test::TestPlatform platform;
    CurlHttp http(*platform.loop, timeout);
    std::optional<HttpResponse> answer;
    http.send({.url = url, .maxBytes = 4, .truncate = truncate},
              [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered inside the call";
    while (!answer) platform.turn();
    return *answer;
}

std::string redirectTo(const std::string& url) {
    return "HTTP/1.0 302 Found\r\nLocation: " + url + "\r\n\r\n";
}

TEST(Http, OnlyAWholeAnswerFromAnAllowedAddressSucceeds) {
    const RawPeer target("HTTP/1.0 200 OK\r\n\r\nfine");
    EXPECT_EQ(fetch(RawPeer(redirectTo(target.url)).url).body, "fine");

    // With the bound of 4 bytes set in fetch(), "fine" just fits and "too long", at 8 bytes,
    // fails. Status 404 is kept beside its failure, while an incomplete or refused answer leaves
    // 0.
    const std::tuple<std::string, HttpFailure, int> cases[] = {
        {"HTTP/1.0 404 Not Found\r\n\r\n", HttpFailure::IO, 404},
        {"HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\ncu", HttpFailure::IO, 0},
        {"HTTP/1.0 200 OK\r\n\r\ntoo long", HttpFailure::IO, 0},
        {redirectTo("http://example.com/"), HttpFailure::SECURITY, 0},
        {redirectTo("file:///etc/passwd"), HttpFailure::SECURITY, 0},
    };
    for (const auto& [reply, failure, status] : cases) {
        const HttpResponse response = fetch(RawPeer(reply).url);
        EXPECT_EQ(response.failure, failure) << reply;
        EXPECT_EQ(response.status, status) << reply;
    }
    for (const char* url : {"http://127.0.0.1@example.com/", "http://127.0.0.1.example.com/", "ftp://127.0.0.1/", ""}) {
        EXPECT_EQ(fetch(url).failure, HttpFailure::SECURITY) << url;
    }
}

// Reading stops at the bound, and what came within it is the answer; a status that is no success still fails.
TEST(Http, ATruncatingRequestKeepsWhatCameWithinItsBound) {
    const std::tuple<std::string, HttpFailure, std::string> cases[] = {
        {"HTTP/1.0 200 OK\r\n\r\ntoo long", HttpFailure::NONE, "too "},
        {"HTTP/1.0 200 OK\r\n\r\nfine", HttpFailure::NONE, "fine"},
        {"HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\ncu", HttpFailure::IO, ""},
        {"HTTP/1.0 404 Not Found\r\n\r\nnot here", HttpFailure::IO, "not "},
    };
    for (const auto& [reply, failure, body] : cases) {
        const HttpResponse response = fetch(RawPeer(reply).url, CurlHttp::DEFAULT_TIMEOUT, true);
        EXPECT_EQ(response.failure, failure) << reply;
        EXPECT_EQ(response.body, body) << reply;
    }
}

TEST(Http, ARefusedOrStalledRequestFails) {
    // This peer dies at the end of the statement and closes its socket, so its port refuses. In
    // the last call the peer lives until fetch() returns, so the request stalls until its 50 ms
    // run out.
    const std::string closed = RawPeer("").url;
    EXPECT_EQ(fetch(closed).failure, HttpFailure::IO);
    EXPECT_EQ(fetch(RawPeer("").url, 50).failure, HttpFailure::IO);
}

TEST(UrlMonitor, ReportsItsFirstStatusAndEachChangeWhileItRuns) {
    test::TestPlatform platform;
    UrlMonitor monitor(*platform.loop, *platform.http, "https://host/");
    std::vector<bool> reports;
    monitor.addStatusListener([&] { reports.push_back(monitor.available()); });
    const auto wait = [&] {
        for (int i = 0; i < 4; ++i) platform.turn(UrlMonitor::CHECK_INTERVAL);
    };
    monitor.start();
    wait();
    platform.testHttp().answer("host", "");
    wait();
    monitor.stop();
    platform.testHttp().forgetAnswers();
    wait();
    // The first four turns yield one false and the next four one true, so an unchanged status
    // isn't repeated. Forgetting the answers after stop() adds no report.
    EXPECT_EQ(reports, (std::vector{false, true}));
}

}  // namespace
