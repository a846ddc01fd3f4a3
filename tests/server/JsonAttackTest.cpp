// Unsigned bodies that are cheap to send and were dear to read: each must be refused in time and memory that follow
// its length, while a player who saved before goes on storing and getting his game.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "ServerProcess.h"
#include "platform/Text.h"

using nlohmann::json;
using test::GameClient;
using test::ServerProcess;

namespace {

constexpr double MEMORY_BOUND_MB = 200;
// The bodies are read in turn, so the last waits for the others.
constexpr std::chrono::seconds DEADLINE = test::PATIENT_DEADLINE;
// Just under the largest body that the server takes.
constexpr std::size_t BODY_BYTES = (4 << 20) - 64;

// Pieces as many as fit in the body, between brackets or braces.
std::string filled(char open, char close, const std::function<std::string(std::size_t)>& piece) {
    std::string text(1, open);
    for (std::size_t i = 0;; ++i) {
        const std::string next = (i ? "," : "") + piece(i);
        if (text.size() + next.size() + 1 > BODY_BYTES) break;
        text += next;
    }
    return text + close;
}

json game(std::uint32_t time) {
    return {{"playerState", test::encodedGame(time, "paula's")}, {"playerInfo", "SU5GTw=="}};
}

TEST(JsonAttack, BodiesOfManyValuesAreRefusedInTimeAndLittleMemory) {
    const test::SmallQuarantine quarantine;
    const ServerProcess server{{"--request-seconds", std::to_string(DEADLINE.count())}};
    GameClient player(server, "player-phone");
    player.registered().logIn("Paula");
    ASSERT_EQ(player.status("partnerConnect", game(100)), "ok");
    const auto bound = test::UnattackedTime(player, game(100)).underAttack();

    const std::string bodies[] = {
        filled('[', ']', [](std::size_t) { return "{}"; }),
        filled('[', ']', [](std::size_t) { return "0"; }),
        // Keys too long to be kept inside their strings.
        filled('{', '}', [](std::size_t i) { return platform::concat('"', i, std::string(16, 'k'), "\":0"); }),
        filled('[', ']', [](std::size_t i) { return platform::concat("{\"", i, "\":[]}"); }),
    };
    constexpr int MOST_ROUNDS = 20;
    std::atomic<bool> timed = false;
    std::atomic<int> answered = 0;
    std::vector<std::thread> attackers;
    for (const std::string& body : bodies) {
        attackers.emplace_back([&] {
            const auto http = server.client();
            http->set_read_timeout(DEADLINE + std::chrono::seconds(10));
            for (int round = 0; round < MOST_ROUNDS && !timed; ++round) {
                const auto answer = http->Post("/" + std::string(32, '0'), body, "text/plain");
                if (round > 0) continue;
                json reply = answer ? json::parse(answer->body, nullptr, false) : json();
                if (!reply.is_object()) reply = json::object();
                std::cout << body.substr(0, 12) << "...: "
                          << (answer ? platform::concat(answer->status, ' ', reply.value("data", json()).dump())
                                     : "unanswered, " + httplib::to_string(answer.error()))
                          << '\n';
                EXPECT_EQ(reply.value("status", ""), "error");
                ++answered;
                answered.notify_all();
            }
        });
    }
    for (int seen = answered; seen < std::ssize(bodies); seen = answered) answered.wait(seen);
    test::expectStoredAndGotInTime(player, game(101), bound);
    timed = true;
    for (std::thread& attacker : attackers) attacker.join();

    const double most = server.megabytes("VmHWM");
    std::cout << "the server held at most " << most << " MB\n";
    EXPECT_LT(most, MEMORY_BOUND_MB);
    EXPECT_EQ(player.ask("get")["data"], game(101)["playerState"]);
}

}  // namespace
