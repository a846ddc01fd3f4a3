// Attacks that make the handlers work far beyond what a request brings: each must leave the server small, and a player
// who saved before it must go on storing and getting his game while it runs.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "ServerProcess.h"
#include "data/amf/Amf.h"
#include "platform/Digest.h"
#include "platform/Text.h"
#include "server/Http.h"
#include "server/Limits.h"
#include "utils/Base64.h"

using nlohmann::json;
using test::GameClient;
using test::ServerProcess;
using test::Trickle;

namespace {

constexpr double MEMORY_BOUND_MB = 200;
constexpr std::size_t BODY_CAP = 4 << 20;
constexpr std::string_view INFO = "SU5GTw==";
// Fewer than the server's four handlers, so that a player always finds one free, and only what an attack makes the
// server hold or lock can keep him waiting.
constexpr int ATTACKERS = 3;

json game(std::uint32_t time, const std::string& nickname) {
    return {{"playerState", test::encodedGame(time, nickname)}, {"playerInfo", INFO}};
}

// A saved game with as many members as asked, all of one name and null: about two bytes each.
std::string manyMembers(std::size_t count) {
    skv::amf::Node state{skv::amf::Marker::OBJECT, "PlayerState"};
    state.members.assign(count, {"m", std::monostate{}});
    return skv::Base64::encode(skv::amf::write(&state));
}

// A saved game whose members all bear one long name, written once and referred to by every other member: small to
// send, and as heavy to spell out as a saved game may be.
std::string oneNameOverAndOver(std::size_t count, std::size_t length) {
    skv::amf::Node state{skv::amf::Marker::OBJECT, "PlayerState"};
    state.members.assign(count, {std::string(length, 'n'), std::monostate{}});
    return skv::Base64::encode(skv::amf::write(&state));
}

// Base64 of the size, which is a multiple of four.
std::string base64Of(std::size_t size) {
    return std::string(size, 'Q');
}

// A whole request as a raw connection sends it.
std::string post(int port, const std::string& path, const std::string& type, const std::string& body) {
    return platform::concat("POST ", path, " HTTP/1.1\r\nHost: 127.0.0.1:", port, "\r\nContent-Type: ", type,
                            "\r\nContent-Length: ", body.size(), "\r\n\r\n", body);
}

int statusOf(const std::string& answer) {
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

// The body of the answer, read until the server closes the connection, which it does by its deadline at the latest.
std::string bodyOf(const Trickle& connection) {
    constexpr std::chrono::seconds LONGEST{30};
    std::string answer;
    for (std::string said = connection.receive(LONGEST); !said.empty(); said = connection.receive(LONGEST))
        answer += said;
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? "" : answer.substr(end + 4);
}

// The request, sent whole on each of as many connections, whose answers wait to be read.
std::vector<std::unique_ptr<Trickle>> sentAtOnce(int connections, const std::string& request, int port) {
    std::vector<std::unique_ptr<Trickle>> senders;
    for (int i = 0; i < connections; ++i) {
        senders.push_back(std::make_unique<Trickle>(port));
        senders.back()->send(request);
    }
    return senders;
}

// The answers seen, by what they say, under a lock of their own.
struct Answers {
    void add(const std::string& said) {
        const std::lock_guard lock(mutex);
        ++seen[said];
    }
    int count(const std::string& said) {
        const std::lock_guard lock(mutex);
        return seen[said];
    }
    void print() {
        const std::lock_guard lock(mutex);
        for (const auto& [said, times] : seen) std::cout << "  " << times << " x " << said << '\n';
    }

    std::mutex mutex;
    std::map<std::string, int> seen;
};

// A player who saved before the attack, and must go on playing through it.
class WorkCostAttack : public testing::Test {
protected:
    WorkCostAttack() {
        player.registered().logIn("Paula");
        EXPECT_EQ(player.status("partnerConnect", game(_saves, "paula's")), "ok");
        _underAttack = test::UnattackedTime(player, game(_saves, "paula's")).underAttack();
    }

    void expectPlayerAnswered() { test::expectStoredAndGotInTime(player, game(++_saves, "paula's"), _underAttack); }
    // How long each of the player's answers may take while the server is attacked.
    std::chrono::steady_clock::duration underAttack() const { return _underAttack; }
    // Stores and gets his next game, and answers how long the longer of the two took; the caller judges that.
    std::chrono::steady_clock::duration timePlayerAnswered() {
        return test::expectStoredAndGotInTime(player, game(++_saves, "paula's"),
                                              std::chrono::steady_clock::duration::max());
    }

    void expectSmall() const {
        const double now = server.megabytes("VmRSS"), most = server.megabytes("VmHWM");
        std::cout << "the server holds " << now << " MB, and held at most " << most << " MB\n";
        EXPECT_LT(most, MEMORY_BOUND_MB);
    }

    // The attack goes on, on threads of its own, until the player has stored and got his game; each attacker's first
    // round has been answered before.
    void expectPlayerAnsweredWhileAttacked(int attackers, const std::function<void(int)>& attack) {
        constexpr int MOST_ROUNDS = 40;
        test::duringAttack(
            attackers, MOST_ROUNDS, [&](int thread, int) { attack(thread); }, [this] { expectPlayerAnswered(); });
    }

    // The request goes out on several connections at once, twice, and the player stores and gets his game over and
    // over until the server has answered them all, which it does by its deadline at the latest. Adds what each said.
    void expectPlayerAnsweredWhileSentAtOnce(int connections, const std::string& request, Answers& answers) {
        using Clock = std::chrono::steady_clock;
        constexpr int MOST_TIMES = 5'000;
        for (int round = 0; round < 2; ++round) {
            const auto senders = sentAtOnce(connections, request, server.port());
            std::atomic<bool> done = false;
            std::thread reading([&] {
                for (const auto& sender : senders) answers.add(bodyOf(*sender));
                done = true;
            });
            int times = 0;
            Clock::duration longest{};
            for (; times < MOST_TIMES && !done; ++times) {
                const json saved = game(++_saves, "paula's");
                const Clock::time_point asked = Clock::now();
                EXPECT_EQ(player.status("store", saved), "ok");
                const Clock::time_point stored = Clock::now();
                EXPECT_EQ(player.ask("get")["data"], saved["playerState"]);
                longest = std::max({longest, stored - asked, Clock::now() - stored});
            }
            reading.join();
            std::cout << "the player stored and got his game " << times << " times meanwhile, waiting at most "
                      << std::chrono::duration<double>(longest).count() << " s for an answer\n";
            EXPECT_LT(longest, underAttack());
        }
    }

    // A player of his own on the server: the attacker himself.
    GameClient& mallory() {
        if (_mallory.secret == _registrationKey) {
            _mallory.registered().logIn("Mallory");
            EXPECT_EQ(_mallory.status("partnerConnect", game(50, "mallory's")), "ok");
        }
        return _mallory;
    }

    test::SmallQuarantine quarantine;
    // A heavy game's reading takes long on a busy machine.
    static constexpr std::chrono::seconds DEADLINE = test::PATIENT_DEADLINE;
    ServerProcess server{{"--request-seconds", std::to_string(DEADLINE.count())}};
    GameClient player{server, "player-phone"};

private:
    std::uint32_t _saves = 100;
    std::chrono::steady_clock::duration _underAttack{};
    GameClient _mallory{server, "mallory-phone"};
    const std::string _registrationKey = _mallory.secret;
};

TEST_F(WorkCostAttack, AGameIsReadOnlyOnceItsSignatureHoldsAndWithRoomForTheReading) {
    GameClient& attacker = mallory();
    const json kept = attacker.ask("get")["data"];
    const std::string huge = attacker.body("store", {{"playerState", manyMembers(600'000)}, {"playerInfo", INFO}});
    const std::string heavy =
        attacker.body("store", {{"playerState", oneNameOverAndOver(16'000, 4'000)}, {"playerInfo", INFO}});
    std::cout << "a game of 600,000 members takes " << huge.size() / 1024 << " KB, one of 16,000 references to a "
              << "long name " << heavy.size() / 1024 << " KB\n";
    const struct {
        const char* name;
        const std::string& body;
        std::string key;
    } attacks[] = {
        {"600,000 members, signed wrongly", huge, "not the secret"},
        {"600,000 members, signed by its own player", huge, attacker.secret},
        {"one long name over and over, signed by its own player", heavy, attacker.secret},
    };
    for (const auto& [name, body, key] : attacks) {
        SCOPED_TRACE(name);
        const std::string request = post(server.port(), "/" + platform::md5Hex(body + key), "application/json", body);
        Answers answers;
        expectPlayerAnsweredWhileSentAtOnce(ATTACKERS, request, answers);
        std::cout << name << ":\n";
        answers.print();
        for (const auto& [said, times] : answers.seen) {
            const json answer = json::parse(said, nullptr, false);
            EXPECT_TRUE(answer.is_object() && answer.value("status", "") == "error") << said;
        }
        expectSmall();
    }
    EXPECT_EQ(attacker.ask("get")["data"], kept);

    // Together they pass what the server holds for requests; each must wait its turn, and may try again.
    const std::string large = attacker.body("store", {{"playerState", manyMembers(240'000)}, {"playerInfo", INFO}});
    std::cout << "a game of 240,000 members takes " << large.size() / 1024 << " KB\n";
    Answers answers;
    int sent = 0;
    const std::string request =
        post(server.port(), "/" + platform::md5Hex(large + attacker.secret), "application/json", large);
    for (int round = 0; round < 10 && answers.count("503") == 0; ++round) {
        const auto senders = sentAtOnce(8, request, server.port());
        for (const auto& sender : senders) answers.add(std::to_string(statusOf(sender->receive(DEADLINE))));
        sent += static_cast<int>(senders.size());
    }
    answers.print();
    EXPECT_GT(answers.count("503"), 0);
    EXPECT_EQ(answers.count("200") + answers.count("503"), sent);
    expectSmall();
    expectPlayerAnswered();
}

TEST_F(WorkCostAttack, AWronglySignedRequestIsHashedOnceWhateverSecretsItsDeviceHas) {
    // Every device keeps its own secret and 50 spare ones, and each of these logs in as the attacker, so that each
    // may sign for the attacker's device.
    constexpr int DEVICES = 12;
    GameClient& attacker = mallory();
    std::vector<std::thread> tying;
    for (int i = 0; i < DEVICES; ++i) {
        tying.emplace_back([&, i] {
            GameClient spare(server, platform::concat("spare-phone-", i));
            spare.token = attacker.token;
            spare.player = attacker.player;
            for (int secret = 0; secret <= 50; ++secret) {
                spare.registered().me();
                EXPECT_EQ(spare.status("get"), "ok");
            }
        });
    }
    for (std::thread& thread : tying) thread.join();
    const std::int64_t secrets =
        server.count(platform::concat("SELECT count(*) FROM Secrets WHERE Player = '", attacker.player, "'"));
    std::cout << secrets << " secrets sign for the attacker's device\n";
    EXPECT_GE(secrets, DEVICES * 51);

    // Brings no game, which would be read before the signature is checked.
    const std::string body = attacker.body("store", {{"playerInfo", base64Of((BODY_CAP - 1024) / 4 * 4)}});
    Answers answers;
    expectPlayerAnsweredWhileSentAtOnce(
        ATTACKERS, post(server.port(), "/" + platform::md5Hex(body + "wrong"), "application/json", body), answers);
    answers.print();
    EXPECT_EQ(answers.seen.size(), 1);
    EXPECT_EQ(answers.count(R"({"action":"store","status":"error","data":"the signature is wrong"})"), 2 * ATTACKERS);
    expectSmall();
    // Each of them still signs for it.
    EXPECT_EQ(attacker.status("get"), "ok");
}

// The newest statistics and wall posts are kept within a number of bytes; after a few large ones, a flood of small
// ones must not hold the database for long each.
TEST_F(WorkCostAttack, KeepingTheNewestRowsCostsTheSameWhateverIsKept) {
    constexpr int SMALL_POSTS = 150;
    // As large as a post may be.
    const std::string large(server::PLAIN_BODY_BYTES - 1024, 'n');
    GameClient poster(server, "poster-phone");
    poster.logIn("Pete");
    struct Table {
        std::string name;
        std::string path;
        std::string largeForm;
        std::string smallForm;
        std::string keptBytes;
    };
    const Table tables[] = {
        {"the statistics", "/post.php", "name=game&data=" + large.substr(0, large.size() / 4 * 4), "name=g&data=AAAA",
         "SELECT sum(length(Game) + length(Data)) FROM Statistics"},
        {"the wall", "/social/dialog/feed", platform::concat("access_token=", poster.token, "&button=ok&name=", large),
         platform::concat("access_token=", poster.token, "&button=ok&name=n"),
         "SELECT sum(length(User) + length(Name) + length(Caption) + length(Description) + length(Picture) + "
         "length(Link)) FROM Posts"},
    };
    const auto form = [&](const std::string& path, const std::string& fields) {
        return post(server.port(), path, "application/x-www-form-urlencoded", fields);
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        // The flood, with the player's store and get behind it, which wait for its posts in turn: what it costs the
        // server, and how long the player waits.
        const auto flood = [&] {
            const auto spent = server.processorTime();
            const auto senders = sentAtOnce(SMALL_POSTS, form(table.path, table.smallForm), server.port());
            const auto waited = timePlayerAnswered();
            int answered = 0;
            for (const auto& sender : senders) answered += statusOf(sender->receive(DEADLINE)) == 200;
            EXPECT_EQ(answered, SMALL_POSTS);
            return std::pair(server.processorTime() - spent, waited);
        };
        const auto [littleKeptSpent, littleKeptWaited] = flood();
        for (int i = 0; i < 3; ++i) {
            const Trickle sender(server.port());
            sender.send(form(table.path, table.largeForm));
            EXPECT_EQ(statusOf(sender.receive(DEADLINE)), 200);
        }
        const auto [muchKeptSpent, muchKeptWaited] = flood();
        std::cout << table.name << ": " << SMALL_POSTS << " small posts took " << littleKeptSpent.count()
                  << " s of the processor with little kept, and " << muchKeptSpent.count() << " s with much\n";
        // Weighed against the same flood in the same run, with only small posts kept, and not against the clock.
        EXPECT_LT(muchKeptSpent, 2 * littleKeptSpent);
        EXPECT_LT(muchKeptWaited, 2 * littleKeptWaited + underAttack());
        const std::int64_t kept = server.count(table.keptBytes);
        std::cout << table.name << " keep " << kept << " bytes\n";
        EXPECT_LE(kept, server::Limits().keptBytes);
        EXPECT_GT(kept, BODY_CAP);
    }
}

TEST_F(WorkCostAttack, AFriendLookUpAnswersWithinItsBound) {
    constexpr int DEVICES = 400;
    constexpr int THREADS = 8;
    const std::string largest = base64Of(server::Limits::INFO_BYTES);
    json ids = json::array();
    std::vector<std::thread> storing;
    std::mutex mutex;
    for (int t = 0; t < THREADS; ++t) {
        storing.emplace_back([&, t] {
            for (int i = t; i < DEVICES; i += THREADS) {
                GameClient device(server, platform::concat("large-phone-", i));
                EXPECT_EQ(device.registered().status("store", {{"playerInfo", largest}}), "ok");
                const std::lock_guard lock(mutex);
                ids.push_back(device.device);
            }
        });
    }
    for (std::thread& thread : storing) thread.join();
    // A friend whose record is of the game's own size comes after them all.
    ids.push_back(player.device);

    // Signed with the registration key, as anyone can.
    const GameClient looker(server, "looker-phone");
    const std::string body = looker.body("friendInfo", ids);
    std::cout << "the look-up takes " << body.size() / 1024 << " KB\n";
    const json first = looker.sendBody(body, looker.secret);
    ASSERT_EQ(first["status"], "ok");
    const std::size_t size = first["data"].dump().size();
    std::cout << "its answer holds " << first["data"].size() << " records in " << size / 1024 << " KB\n";
    EXPECT_LE(size, server::Limits::FRIEND_INFO_BYTES);
    EXPECT_EQ(first["data"].value(player.device, ""), INFO);
    for (const auto& [id, record] : first["data"].items()) {
        if (id != player.device) EXPECT_EQ(record, largest) << id;
    }

    expectPlayerAnsweredWhileAttacked(THREADS, [&](int) { looker.sendBody(body, looker.secret); });
    expectSmall();
}

}  // namespace
