// Attacks on the way requests are framed and held: each must leave the server small, and a player who saved before
// it must go on storing and getting his game while it runs.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "ServerProcess.h"
#include "platform/Text.h"

using nlohmann::json;
using test::GameClient;
using test::ServerProcess;
using test::Trickle;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr double MEMORY_BOUND_MB = 200;
// The server's own cap on open connections.
constexpr int CONNECTION_CAP = 512;
constexpr std::size_t BODY_CAP = 4 << 20;
constexpr std::size_t TEASER_BYTES = 71'601;

// Sends to each of the connections, a byte a second, on a thread of its own, until it is stopped.
class Trickling {
public:
    Trickling(const std::vector<std::unique_ptr<Trickle>>& connections, std::string body)
        : _body(std::move(body)), _thread([this, &connections] {
              std::unique_lock lock(_mutex);
              for (int second = 0; second < 30 && !_stopped; ++second) {
                  for (const auto& connection : connections) connection->send(_body.substr(sent, 1));
                  ++sent;
                  _stop.wait_for(lock, 1s, [this] { return _stopped; });
              }
          }) {}
    ~Trickling() { stop(); }

    void stop() {
        {
            const std::lock_guard lock(_mutex);
            _stopped = true;
        }
        _stop.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    // How many bytes of the body each connection has sent, once stopped.
    std::size_t sent = 0;

private:
    std::string _body;
    std::mutex _mutex;
    std::condition_variable _stop;
    bool _stopped = false;
    std::thread _thread;
};

std::vector<std::unique_ptr<Trickle>> open(int port, int count, const std::string& head) {
    std::vector<std::unique_ptr<Trickle>> connections;
    for (int i = 0; i < count; ++i) {
        connections.push_back(std::make_unique<Trickle>(port));
        if (!head.empty()) connections.back()->send(head);
    }
    return connections;
}

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

std::string statisticsForm(std::size_t bytes) {
    const std::string fields = "name=game&data=";
    return fields + std::string(bytes - fields.size(), 'A');
}

json game(std::uint32_t time) {
    return {{"playerState", test::encodedGame(time, "paula's")}, {"playerInfo", "SU5GTw=="}};
}

void expectSmall(const ServerProcess& server) {
    const double now = server.megabytes("VmRSS"), most = server.megabytes("VmHWM");
    std::cout << "the server holds " << now << " MB, and held at most " << most << " MB\n";
    EXPECT_LT(most, MEMORY_BOUND_MB);
}

// A player who saved before the attack, and must go on playing through it.
class FramingAttack : public testing::Test {
protected:
    FramingAttack() {
        player.registered().logIn("Paula");
        EXPECT_EQ(player.status("partnerConnect", game(_saves)), "ok");
        _underAttack = test::UnattackedTime(player, game(_saves)).underAttack();
    }

    void expectPlayerAnswered() { test::expectStoredAndGotInTime(player, game(++_saves), _underAttack); }
    void expectSmall() const { ::expectSmall(server); }

    test::SmallQuarantine quarantine;
    ServerProcess server;
    GameClient player{server, "player-phone"};

private:
    std::uint32_t _saves = 100;
    std::chrono::steady_clock::duration _underAttack{};
};

TEST_F(FramingAttack, AChunkedBodyIsCappedLikeAnyOther) {
    // Sixteen times what a body may hold, as fast as the server takes it.
    constexpr std::size_t SENT_BOUND = 64 * BODY_CAP, CHUNK = 64 << 10;
    const Trickle connection(server.port());
    connection.send("PUT /post.php HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    const std::string chunk = platform::concat("10000\r\n", std::string(CHUNK, 'A'), "\r\n");
    std::size_t sent = 0;
    const Clock::time_point until = Clock::now() + 30s;
    while (sent < SENT_BOUND && Clock::now() < until && connection.send(chunk)) sent += CHUNK;
    std::cout << "sent " << sent / (1 << 20) << " MB of chunks\n";
    EXPECT_TRUE(connection.receive().starts_with("HTTP/1.1 413"));
    expectSmall();
}

// Each sends a head that leaves a body to come, and then its body a byte a second.
TEST_F(FramingAttack, TricklingBodiesHoldUpNobody) {
    constexpr std::size_t BODY = 1000;
    const std::string form = statisticsForm(BODY);
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"chunked", "POST /post.php HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n",
         repeated("1\r\nA\r\n", BODY)},
        {"a line ended by a bare line feed",
         platform::concat("POST /post.php HTTP/1.1\r\nHost: 127.0.0.1\nContent-Length: ", BODY, "\r\n\r\n"), form},
    };
    for (const auto& [name, head, body] : cases) {
        SCOPED_TRACE(name);
        const auto slow = open(server.port(), 6, head);
        Trickling trickling(slow, body);
        expectPlayerAnswered();
        trickling.stop();
        if (body == form) {
            // However the head is read, the server reads it the same way throughout: it refuses it, or it takes
            // the body that it declares.
            for (const auto& connection : slow) {
                connection->send(body.substr(trickling.sent));
                const std::string said = connection->receive();
                EXPECT_TRUE(said.starts_with("HTTP/1.1 400") || said.starts_with("HTTP/1.1 200")) << said;
            }
        }
    }
    expectSmall();
}

TEST_F(FramingAttack, ManyBodiesHeldShortOfTheirEndStayWithinTheBudget) {
    constexpr int HOLDERS = 100;
    const std::string head =
        platform::concat("POST /post.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: ", BODY_CAP, "\r\n\r\n");
    const std::string body = statisticsForm(BODY_CAP);
    const double before = server.megabytes("VmRSS");
    {
        const auto holders = open(server.port(), HOLDERS, head);
        for (const auto& holder : holders) holder->send(std::string_view(body).substr(0, BODY_CAP - 1));
        const int refused = static_cast<int>(std::ranges::count_if(
            holders, [](const auto& holder) { return holder->receive(0ms).starts_with("HTTP/1.1 503"); }));
        std::cout << refused << " of " << HOLDERS << " bodies refused for want of room\n";
        expectSmall();
    }
    // What they held goes back once they have gone.
    double after = 0;
    const Clock::time_point until = Clock::now() + 10s;
    while ((after = server.megabytes("VmRSS")) > before + 32 && Clock::now() < until)
        std::this_thread::sleep_for(100ms);
    std::cout << "the server holds " << after << " MB after they closed, " << before << " MB before\n";
    EXPECT_LT(after, before + 32);
}

TEST(FramingAttacks, TwiceTheConnectionCapLocksNobodyOut) {
    // The test holds them all; the server is started below the cap and must raise its own limit.
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    ASSERT_GE(files.rlim_max, 4u * CONNECTION_CAP);
    rlimit low = files;
    low.rlim_cur = CONNECTION_CAP / 2;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const test::SmallQuarantine quarantine;
    const ServerProcess server;
    files.rlim_cur = files.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
    GameClient player(server, "player-phone");
    player.registered().logIn("Paula");
    ASSERT_EQ(player.status("partnerConnect", game(100)), "ok");
    const auto bound = test::UnattackedTime(player, game(100)).underAttack();

    // Half of them idle, half trickling a head.
    std::vector<std::unique_ptr<Trickle>> hostile;
    for (int i = 0; i < 2 * CONNECTION_CAP; ++i) {
        hostile.push_back(std::make_unique<Trickle>(server.port()));
        if (i % 2) hostile.back()->send("POST /social/me HTTP/1.1\r\n");
    }
    // Once the last has been let in, the older half has made way for the newer, well before their deadline.
    const Clock::time_point until = Clock::now() + 10s;
    while (!hostile[CONNECTION_CAP - 1]->closedByServer() && Clock::now() < until) std::this_thread::sleep_for(10ms);
    const auto closed = [&](int from, int to) {
        return std::count_if(hostile.begin() + from, hostile.begin() + to,
                             [](const auto& connection) { return connection->closedByServer(); });
    };
    EXPECT_EQ(closed(0, CONNECTION_CAP), CONNECTION_CAP);
    EXPECT_EQ(closed(CONNECTION_CAP, 2 * CONNECTION_CAP), 0);
    test::expectStoredAndGotInTime(player, game(200), bound);
    expectSmall(server);
}

TEST_F(FramingAttack, ManyRangesGetTheWholeFileOnce) {
    constexpr int RANGES = 2600, READERS = 8;
    std::string ranges = "bytes=0-";
    for (int i = 1; i < RANGES; ++i) ranges += ",0-";
    const std::string request = platform::concat("GET /teaser.png HTTP/1.1\r\nHost: 127.0.0.1:", server.port(),
                                                 "\r\nRange: ", ranges, "\r\n\r\n");
    // None of them reads its answer.
    const auto unread = open(server.port(), READERS, request);
    expectPlayerAnswered();
    const Trickle reader(server.port());
    reader.send(request);
    const std::string said = reader.receive();
    EXPECT_TRUE(said.starts_with("HTTP/1.1 200")) << said.substr(0, 200);
    EXPECT_NE(said.find(platform::concat("Content-Length: ", TEASER_BYTES, "\r\n")), std::string::npos);
    expectSmall();
}

TEST_F(FramingAttack, OneRangeIsServedAndOthersGetTheWholeFile) {
    const auto http = server.client();
    const std::string whole = http->Get("/teaser.png")->body;
    ASSERT_EQ(whole.size(), TEASER_BYTES);
    const std::tuple<std::string, int, std::string, std::string> cases[] = {
        {"bytes=0-9", 206, whole.substr(0, 10), "bytes 0-9/71601"},
        {"bytes=71590-", 206, whole.substr(71590), "bytes 71590-71600/71601"},
        {"bytes=71590-99999", 206, whole.substr(71590), "bytes 71590-71600/71601"},
        {"bytes=-5", 206, whole.substr(TEASER_BYTES - 5), "bytes 71596-71600/71601"},
        {"bytes=71601-", 416, "", "bytes */71601"},
        {"bytes=0-1,5-9", 200, whole, ""},
        {"bytes=9-0", 200, whole, ""},
        {"lines=0-9", 200, whole, ""},
    };
    for (const auto& [range, status, body, contentRange] : cases) {
        const auto answer = http->Get("/teaser.png", {{"Range", range}});
        ASSERT_TRUE(answer) << range;
        EXPECT_EQ(answer->status, status) << range;
        EXPECT_TRUE(answer->body == body) << range << ": " << answer->body.size() << " bytes";
        EXPECT_EQ(answer->get_header_value("Content-Range"), contentRange) << range;
    }
}

}  // namespace
