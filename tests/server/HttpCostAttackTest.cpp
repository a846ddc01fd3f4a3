// Requests that would cost the server far more than their size: each must leave it small, and a player who saved
// before it must go on storing and getting his game while it runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "ServerProcess.h"
#include "platform/Digest.h"
#include "platform/Text.h"
#include "server/ByteBudget.h"
#include "server/Http.h"
#include "server/HttpServer.h"
#include "server/Limits.h"
#include "server/Server.h"

using nlohmann::json;
using test::GameClient;
using test::ServerProcess;
using test::Trickle;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// The server's own routes, answered with no check before them.
server::Service answeredBy(const server::Router& router) {
    return [&router](server::Request& request) { return router.answer(request); };
}

constexpr double MEMORY_BOUND_MB = 200;
constexpr std::size_t SAVE_BODY_BYTES = 4 << 20;
// A nickname that makes a saved game as large as a store may carry.
constexpr std::size_t LARGE_NICKNAME = 3'100'000;
// Far more than the other handlers may answer while the player's store and get are worked on, each of his requests
// going next: those already at work, and a few more each.
constexpr std::ptrdiff_t OVERTAKEN = 4 * server::HttpLimits{}.handlerThreads;
// One that makes a saved game nearly as large as the server reads: reading may hold 64 bytes for each byte of its
// Base64, within the 64 MB that the server holds in all.
constexpr std::size_t READ_NICKNAME = 700'000;

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

std::string post(int port, const std::string& path, const std::string& body,
                 const std::string& type = "application/json") {
    return platform::concat("POST ", path, " HTTP/1.1\r\nHost: 127.0.0.1:", port, "\r\nContent-Type: ", type,
                            "\r\nContent-Length: ", body.size(), "\r\n\r\n", body);
}

// A game client's signed request, as the wire carries it.
std::string signedRequest(const GameClient& client, int port, const std::string& action, const json& data) {
    const std::string body = client.body(action, data);
    return post(port, "/" + platform::md5Hex(body + client.secret), body);
}

json game(std::uint32_t time, std::size_t nicknameBytes = 0) {
    return {{"playerState", test::encodedGame(time, nicknameBytes ? std::string(nicknameBytes, 'n') : "paula's")},
            {"playerInfo", "SU5GTw=="}};
}

json deviceIds(std::int64_t count) {
    json ids = json::array();
    for (std::int64_t i = 0; i < count; ++i) ids.push_back(platform::concat("device-", i));
    return ids;
}

std::string statusLine(const std::string& said) {
    return said.substr(0, said.find('\r'));
}

// Runs the attack on a thread of its own for as long as the scope lasts.
class Attacking {
public:
    explicit Attacking(std::function<void()> attack) : _thread(std::move(attack)) {}
    ~Attacking() { _thread.join(); }
    Attacking(const Attacking&) = delete;
    Attacking& operator=(const Attacking&) = delete;

private:
    std::thread _thread;
};

// A player who saved before the attack, and must go on playing through it.
class HttpCostAttack : public testing::Test {
protected:
    HttpCostAttack() {
        player.registered().logIn("Paula");
        EXPECT_EQ(player.status("partnerConnect", game(_saves)), "ok");
        _underAttack = test::UnattackedTime(player, game(_saves)).underAttack();
    }

    void expectPlayerAnswered() { test::expectStoredAndGotInTime(player, game(++_saves), _underAttack); }
    void expectSmall() const {
        const double now = server.megabytes("VmRSS"), most = server.megabytes("VmHWM");
        std::cout << "the server holds " << now << " MB, and held at most " << most << " MB\n";
        EXPECT_LT(most, MEMORY_BOUND_MB);
    }
    std::string statusOf(const std::string& request) const {
        const Trickle connection(server.port());
        connection.send(request);
        return statusLine(connection.receive());
    }

    test::SmallQuarantine quarantine;
    ServerProcess server;
    GameClient player{server, "player-phone"};

private:
    std::uint32_t _saves = 100;
    std::chrono::steady_clock::duration _underAttack{};
};

TEST_F(HttpCostAttack, ALongAddressIsRefusedAndTheServerGoesOn) {
    const auto get = [&](const std::string& target) {
        return platform::concat("GET ", target, " HTTP/1.1\r\nHost: 127.0.0.1:", server.port(), "\r\n\r\n");
    };
    const std::pair<std::string, std::string> cases[] = {
        // What a picture on any web page can ask for.
        {get("/social/picture/" + std::string(50'000, '1') + ".png"), "HTTP/1.1 414 URI Too Long"},
        {get("/" + std::string(8 << 10, 'a')), "HTTP/1.1 414 URI Too Long"},
        // A request line just short of the bound is read, and its long path found nowhere.
        {get("/" + std::string(8'150, 'a')), "HTTP/1.1 404 Not Found"},
        // A query of more fields than a form may have.
        {get("/get_new_features.php?" + repeated("a&", server::FORM_FIELDS + 1)), "HTTP/1.1 414 URI Too Long"},
        {get("/get_new_features.php?" + repeated("a&", server::FORM_FIELDS - 1) + "language=en"), "HTTP/1.1 200 OK"},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(statusOf(request), status) << request.substr(0, 60);
    expectPlayerAnswered();
    expectSmall();
}

TEST_F(HttpCostAttack, BodiesDeclaredButNeverSentHoldNothingAndTheirSendersAreClosed) {
    const std::string address = "/" + std::string(32, 'a');
    const std::string heads[] = {
        platform::concat("POST ", address, " HTTP/1.1\r\nHost: 127.0.0.1:", server.port(),
                         "\r\nContent-Length: ", SAVE_BODY_BYTES, "\r\n\r\n"),
        platform::concat("POST ", address, " HTTP/1.1\r\nHost: 127.0.0.1:", server.port(),
                         "\r\nTransfer-Encoding: chunked\r\n\r\n"),
    };
    // Together they declare more than all the room there is, four times over.
    constexpr int EACH = 32;
    std::vector<std::unique_ptr<Trickle>> silent;
    for (int i = 0; i < EACH; ++i) {
        for (const std::string& head : heads) {
            silent.push_back(std::make_unique<Trickle>(server.port()));
            silent.back()->send(head);
        }
    }
    const Clock::time_point sent = Clock::now();
    expectPlayerAnswered();
    EXPECT_TRUE(player.me().contains("uid"));
    expectSmall();

    // Well before the deadline of a request, they are closed for sending nothing.
    const auto open = [&] {
        return std::ranges::count_if(silent, [](const auto& connection) { return !connection->closedByServer(); });
    };
    while (open() > 0 && Clock::now() < sent + 15s) std::this_thread::sleep_for(100ms);
    std::cout << "closed after " << std::chrono::duration<double>(Clock::now() - sent).count() << " s\n";
    EXPECT_EQ(open(), 0);
}

TEST_F(HttpCostAttack, EndlessChunkLinesAndTrailersAreCutShort) {
    constexpr std::size_t SENT_BOUND = 320 << 20, PIECE = 1 << 20;
    const std::pair<const char*, const char*> cases[] = {
        {"a chunk's extension", "1;e="},
        {"a trailer's field", "1\r\nA\r\n0\r\nX-Trailer: "},
    };
    for (const auto& [name, start] : cases) {
        SCOPED_TRACE(name);
        const Trickle connection(server.port());
        connection.send(platform::concat("POST /post.php HTTP/1.1\r\nHost: 127.0.0.1:", server.port(),
                                         "\r\nTransfer-Encoding: chunked\r\n\r\n"));
        connection.send(start);
        std::string said;
        std::size_t sent = 0;
        {
            const Attacking attack([&] {
                const std::string piece(PIECE, 'x');
                const Clock::time_point until = Clock::now() + 30s;
                while (sent < SENT_BOUND && Clock::now() < until && connection.send(piece)) {
                    sent += PIECE;
                    said = connection.receive(0ms);
                    if (!said.empty()) break;
                }
            });
            expectPlayerAnswered();
        }
        if (said.empty()) said = connection.receive();
        std::cout << "sent " << sent / PIECE << " MB\n";
        EXPECT_EQ(statusLine(said), "HTTP/1.1 400 Bad Request");
    }
    expectSmall();
}

TEST_F(HttpCostAttack, FormsOfMillionsOfFieldsAreRefusedAndLeaveNothingBehind) {
    constexpr int FORMS = 4;
    const double before = server.megabytes("VmRSS");
    for (const std::size_t bytes : {SAVE_BODY_BYTES, server::PLAIN_BODY_BYTES}) {
        SCOPED_TRACE(bytes);
        const std::string form =
            post(server.port(), "/social/me", repeated("a&", bytes / 2), "application/x-www-form-urlencoded");
        std::vector<std::string> statuses(FORMS);
        {
            std::vector<std::unique_ptr<Attacking>> attacks;
            for (std::string& status : statuses)
                attacks.push_back(std::make_unique<Attacking>([&] { status = statusOf(form); }));
            expectPlayerAnswered();
        }
        for (const std::string& status : statuses) EXPECT_EQ(status, "HTTP/1.1 413 Payload Too Large");
    }
    expectSmall();
    const double after = server.megabytes("VmRSS");
    std::cout << "the server holds " << after << " MB after the forms, " << before << " MB before\n";
    EXPECT_LT(after, before + 32);
}

// The game's own requests still fit, and nothing else takes a save's room.
TEST_F(HttpCostAttack, EachRouteTakesTheBodyThatTheGameNeedsThere) {
    // The friend list's look-up at its longest, each id as long as an id can be.
    httplib::Params lookUp = {{"access_token", player.token}};
    for (std::int64_t i = 0; i < server::Limits::IDS_PER_REQUEST; ++i) {
        const std::string id = platform::concat(1'000'000'000'000'000'000 + i);
        lookUp.emplace("except", id);
        lookUp.emplace("name", id);
    }
    const auto answer = player.http->Post("/social/people", lookUp);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(json::parse(answer->body).contains("me"));

    const std::string tooLarge(server::PLAIN_BODY_BYTES + 1, 'a');
    for (const char* path : {"/social/people", "/post.php", "/social/dialog/login"}) {
        EXPECT_EQ(statusOf(post(server.port(), path, tooLarge, "application/x-www-form-urlencoded")),
                  "HTTP/1.1 413 Payload Too Large")
            << path;
    }
    // The game server's address takes more: its largest saved games are kept, and a store larger than other
    // addresses take is read, and refused for what it holds rather than for its size.
    const json largest = game(1'000, READ_NICKNAME);
    EXPECT_EQ(player.status("store", largest), "ok");
    EXPECT_EQ(player.ask("get")["data"], largest["playerState"]);
    const json large = game(1'001, LARGE_NICKNAME);
    ASSERT_GT(player.body("store", large).size(), server::PLAIN_BODY_BYTES);
    ASSERT_LT(player.body("store", large).size(), SAVE_BODY_BYTES);
    EXPECT_EQ(player.ask("store", large)["data"], "the game is too large to be read");
}

TEST_F(HttpCostAttack, WorkForConnectionsThatHaveGoneIsDropped) {
    constexpr int DROPPED = 510;
    GameClient confirmer(server, "confirmer-phone");
    confirmer.registered();
    const std::string request =
        signedRequest(confirmer, server.port(), "friendConfirm", deviceIds(server::Limits::IDS_PER_REQUEST));
    // What answering one of them takes, in this run, on this machine as busy as it is now.
    const Clock::time_point asked = Clock::now();
    const auto spent = server.processorTime();
    EXPECT_EQ(statusOf(request), "HTTP/1.1 200 OK");
    const Clock::duration one = Clock::now() - asked;
    const auto oneSpent = server.processorTime() - spent;

    // Each sends its request and goes: half of them close the connection, and the others its sending half, which
    // shows when the server lets them go.
    std::vector<std::unique_ptr<Trickle>> gone;
    for (int i = 0; i < DROPPED; ++i) {
        auto connection = std::make_unique<Trickle>(server.port());
        connection->send(request);
        if (i % 2 == 0) continue;
        connection->stopSending();
        gone.push_back(std::move(connection));
    }
    const Clock::time_point sent = Clock::now();
    // The player waits for their bytes to be read in turn with his, and for the handlers already at work; never for
    // the work of all those who have gone.
    test::expectStoredAndGotInTime(player, game(200),
                                   DROPPED * one / static_cast<long>(server::HttpLimits{}.handlerThreads));
    expectSmall();

    // Once the server has let them all go, reading what they sent has cost it far less than working on a tenth of
    // them would.
    const auto open = [&] {
        return std::ranges::count_if(gone, [](const auto& connection) { return !connection->closedByServer(); });
    };
    const Clock::time_point deadline = sent + std::chrono::seconds(server::Limits{}.requestSeconds);
    while (open() > 0 && Clock::now() < deadline + 10s) std::this_thread::sleep_for(100ms);
    EXPECT_EQ(open(), 0);
    const auto droppedSpent = server.processorTime() - spent - oneSpent;
    std::cout << "one of them took " << std::chrono::duration<double>(one).count() << " s and " << oneSpent.count()
              << " s of the processor; all the others, " << droppedSpent.count() << " s of it\n";
    EXPECT_LT(droppedSpent, DROPPED * oneSpent / 10);
}

// His own saved game, as large as the server reads, asked for on 500 connections that read nothing.
TEST_F(HttpCostAttack, AnswersNobodyReadsStayWithinTheBudget) {
    constexpr int UNREAD = 500;
    // What a handler holds at once of the saved game it answers with: as read, as put in the reply, and written out.
    constexpr int HANDLER_COPIES = 3;
    constexpr double MB = 1 << 20;
    GameClient mallory(server, "mallory-phone");
    mallory.registered().logIn("Mallory");
    const json large = game(100, READ_NICKNAME);
    ASSERT_EQ(mallory.status("partnerConnect", large), "ok");
    const std::string request = signedRequest(mallory, server.port(), "get", "");

    // The most that the server may hold for the answers at once: its budget, what each connection holds of its answer
    // on its own, and the answers that its handlers are making. The sanitizers keep a little of what has been freed.
    const server::HttpLimits http;
    const double answerMb = static_cast<double>(large["playerState"].get_ref<const std::string&>().size()) / MB;
    const double promisedMb = static_cast<double>(server::Server::BUFFERED_BYTES + UNREAD * http.ownBytes) / MB +
                              static_cast<double>(http.handlerThreads * HANDLER_COPIES) * answerMb +
                              test::SmallQuarantine::KEPT_MB;
    server.forgetMostMemory();
    const double before = server.megabytes("VmRSS");

    std::vector<std::unique_ptr<Trickle>> unread;
    for (int i = 0; i < UNREAD; ++i) {
        unread.push_back(std::make_unique<Trickle>(server.port()));
        unread.back()->send(request);
    }
    const Clock::time_point sent = Clock::now();
    // Once the oldest request has waited longer than a second, the newest goes first: the player asks when it has,
    // and is answered while many who asked before him still wait. Meanwhile the other handlers take a few, and each
    // request that is read into a full queue has its oldest refused.
    std::this_thread::sleep_for(2 * test::IN_TURN);
    const auto waiting = [&] {
        return std::ranges::count_if(unread, [](const auto& connection) { return !connection->hasSaid(); });
    };
    const std::ptrdiff_t waitedBefore = waiting();
    const json stored = game(200);
    EXPECT_EQ(player.status("store", stored), "ok");
    EXPECT_EQ(player.ask("get")["data"], stored["playerState"]);
    const std::ptrdiff_t waitedAfter = waiting();
    std::cout << waitedBefore << " waited for their answers when the player asked, " << waitedAfter
              << " once he had stored and got his game\n";
    EXPECT_GT(waitedAfter, OVERTAKEN);
    expectSmall();

    // None is lost: each connection was answered, told that there was no room, or closed at its deadline with its
    // work dropped.
    std::map<std::string, int> said;
    std::vector<const Trickle*> silent;
    for (const auto& connection : unread) {
        const std::string status = statusLine(connection->receive());
        ++said[status];
        if (status.empty()) silent.push_back(connection.get());
    }
    for (const auto& [status, count] : said) std::cout << count << " were given \"" << status << "\"\n";
    EXPECT_EQ(said["HTTP/1.1 200 OK"] + said["HTTP/1.1 503 Service Unavailable"] + said[""], UNREAD);
    const auto open = [&] {
        return std::ranges::count_if(silent, [](const Trickle* connection) { return !connection->closedByServer(); });
    };
    const Clock::time_point deadline = sent + std::chrono::seconds(server::Limits{}.requestSeconds);
    while (open() > 0 && Clock::now() < deadline + 10s) std::this_thread::sleep_for(100ms);
    EXPECT_EQ(open(), 0);

    // However many answers have gone out in turn, those held at once stayed within the budget.
    const double heldMb = server.megabytes("VmHWM") - before;
    std::cout << "the answers took at most " << heldMb << " MB at once, of " << promisedMb << " MB, each " << answerMb
              << " MB\n";
    EXPECT_LT(heldMb, promisedMb);
}

// The HTTP layer alone, in this process, with one handler that waits until it is let go.
class HandlerQueue : public testing::Test {
protected:
    HandlerQueue() {
        router.post("/", [this](const server::Request& request, server::Response& response) {
            std::unique_lock lock(mutex);
            ran.push_back(request.body);
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
            response.body = request.body;
        });
    }
    ~HandlerQueue() override { release(); }

    void release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    std::unique_ptr<Trickle> send(const std::string& body) const {
        auto connection = std::make_unique<Trickle>(http->port());
        connection->send(post(http->port(), "/", body));
        return connection;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> ran;
    bool released = false;
    server::Router router;
    server::ByteBudget budget{64 << 20};
    std::optional<server::HttpServer> http;
};

TEST_F(HandlerQueue, IsBoundedAndDropsTheRequestsOfThoseWhoHaveGone) {
    server::HttpLimits limits;
    limits.handlerThreads = 1;
    limits.queuedRequests = 2;
    http.emplace(router, answeredBy(router), budget, 0, limits);
    const auto running = send("running");
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 10s, [this] { return ran.size() == 1; }));
    }
    // Two of these wait, and one of them makes room for the third.
    std::vector<std::unique_ptr<Trickle>> waiting;
    for (const char* body : {"a", "b", "c"}) waiting.push_back(send(body));
    std::optional<std::size_t> refused;
    for (const Clock::time_point until = Clock::now() + 10s; !refused && Clock::now() < until;) {
        for (std::size_t i = 0; i < waiting.size() && !refused; ++i) {
            if (statusLine(waiting[i]->receive(10ms)) == "HTTP/1.1 503 Service Unavailable") refused = i;
        }
    }
    ASSERT_TRUE(refused);
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(*refused));

    // One of those who wait goes, and the server lets him go.
    const Trickle& gone = *waiting.front();
    gone.stopSending();
    const Clock::time_point until = Clock::now() + 10s;
    while (!gone.closedByServer() && Clock::now() < until) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(gone.closedByServer());
    release();
    for (const Trickle* answered : {running.get(), waiting.back().get()})
        EXPECT_EQ(statusLine(answered->receive()), "HTTP/1.1 200 OK");
    http.reset();
    // Neither the one refused nor the one who went was worked on.
    EXPECT_EQ(ran.size(), 2u);
}

// Answers far larger than what the system's buffers take for a reader who reads nothing.
TEST(AnswerBudget, ALargeAnswerIsSentOnlyWhileTheBudgetHasRoomAndASmallOneAlways) {
    constexpr std::size_t LARGE = 32 << 20;
    server::Router router;
    router.get("/large", [](const server::Request&, server::Response& response) { response.body.assign(LARGE, 'x'); });
    router.get("/small", [](const server::Request&, server::Response& response) { response.body = "small"; });
    server::ByteBudget budget{LARGE + (8 << 20)};
    std::optional<server::HttpServer> http(std::in_place, router, answeredBy(router), budget, 0, server::HttpLimits{});
    const auto ask = [&](const char* path) {
        auto connection = std::make_unique<Trickle>(http->port());
        connection->send(platform::concat("GET ", path, " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        return connection;
    };
    const auto waitForBudget = [&](const auto& done) {
        const Clock::time_point until = Clock::now() + 10s;
        while (!done(budget.used()) && Clock::now() < until) std::this_thread::sleep_for(10ms);
        return done(budget.used());
    };

    auto holder = ask("/large");
    ASSERT_TRUE(waitForBudget([&](std::size_t used) { return used > LARGE / 2; }));
    EXPECT_EQ(statusLine(ask("/large")->receive()), "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(statusLine(ask("/small")->receive()), "HTTP/1.1 200 OK");
    // Once the reader who read nothing has gone, there is room again.
    holder.reset();
    ASSERT_TRUE(waitForBudget([](std::size_t used) { return used == 0; }));
    EXPECT_EQ(statusLine(ask("/large")->receive()), "HTTP/1.1 200 OK");
    http.reset();
}

}  // namespace
