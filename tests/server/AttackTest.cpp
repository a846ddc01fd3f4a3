#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "ServerProcess.h"
#include "context/Config.h"
#include "platform/Text.h"
#include "server/Http.h"

using nlohmann::json;
using test::GameClient;
using test::ServerProcess;
using test::Trickle;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// Everything that the attacker must not change about the victim, as any client can look it up, and as the victim's
// own secret reads it.
struct Victim {
    json save;
    json info;
    json requests;

    bool operator==(const Victim&) const = default;
};

Victim lookAt(const GameClient& victim) {
    return {victim.ask("get"), victim.ask("friendInfo", json::array({victim.device, victim.player})),
            victim.ask("requests")};
}

json game(std::uint32_t time, const std::string& nickname, const std::string& info = "SU5GTw==") {
    return {{"playerState", test::encodedGame(time, nickname)}, {"playerInfo", info}};
}

// A victim with a saved game, a friend who has asked him and one whom he has asked; and an attacker who has learnt his
// device id from a friend look-up by code, as anyone can.
class AttackTest : public testing::Test {
protected:
    AttackTest() {
        victim.registered().logIn("Vera");
        EXPECT_EQ(victim.status("partnerConnect", game(100, "vera's")), "ok");
        asker.registered();
        asked.registered();
        const std::string code = victim.ask("requests")["data"]["code"];
        EXPECT_EQ(asker.status("friendAdd", code), "ok");
        EXPECT_EQ(victim.status("friendAdd", asked.ask("requests")["data"]["code"]), "ok");
        const json found = attacker.ask("friendInfo", json::array({code}));
        attacker.device = found["data"].begin().key();
        EXPECT_EQ(attacker.device, victim.device);
        before = lookAt(victim);
    }

    // Each must be refused, whoever the attacker claims to be.
    std::vector<std::string> attempts(const std::string& player) {
        attacker.player = player;
        const std::vector<std::pair<std::string, json>> tries = {
            {"get", ""},
            {"requests", ""},
            {"store", game(900, "evil")},
            {"store", {{"playerInfo", "RVZJTA=="}}},
            {"partnerConnect", game(900, "evil")},
            {"friendAdd", asked.ask("requests")["data"]["code"]},
            {"friendAccept", asker.device},
            {"friendReject", asker.device},
            {"friendConfirm", json::array({asked.device})},
            {"partnerAccept", "100001"},
        };
        std::vector<std::string> answered;
        for (const auto& [action, data] : tries) {
            if (attacker.status(action, data) != "error") answered.push_back(action);
        }
        return answered;
    }

    ServerProcess server;
    GameClient victim{server, "victim-phone"};
    GameClient asker{server, "asker-phone"};
    GameClient asked{server, "asked-phone"};
    GameClient attacker{server, "attacker-phone"};
    Victim before;
};

TEST_F(AttackTest, ASecretMintedForTheVictimsDeviceGetsNothingOfHis) {
    attacker.registered();
    std::atomic<bool> started = false;
    std::atomic<int> tries = 0;
    std::vector<std::string> answered;
    // The attacker polls while the victim's game starts, which tells the social network where he is.
    std::thread polling([&] {
        for (int round = 0; round < 200 && (round < 20 || !started); ++round) {
            ++tries;
            for (const std::string& action : attempts(victim.player)) answered.push_back(action);
        }
    });
    victim.me();
    EXPECT_EQ(victim.status("requests"), "ok");
    started = true;
    polling.join();
    std::cout << tries << " rounds of attempts while the victim started\n";
    EXPECT_EQ(answered, std::vector<std::string>{});

    // His own login on the network, naming the victim's device, ties the spare secret to him alone: he may keep a
    // game of his own, but still cannot speak for the device.
    attacker.logIn("Mallory");
    const std::string mallory = attacker.player;
    EXPECT_EQ(attacker.status("partnerConnect", game(900, "mallory's")), "ok");
    EXPECT_EQ(attempts(victim.player), std::vector<std::string>{});
    EXPECT_EQ(attempts(mallory), (std::vector<std::string>{"get", "store", "partnerConnect"}));

    EXPECT_EQ(lookAt(victim), before);
    EXPECT_EQ(victim.status("store", game(200, "vera's")), "ok");
}

TEST_F(AttackTest, AStoreSentAgainDoesNotTakeTheGameBack) {
    const std::string older = victim.body("store", game(150, "older"));
    EXPECT_EQ(victim.sendBody(older, victim.secret)["status"], "ok");
    EXPECT_EQ(victim.status("store", game(160, "newer")), "ok");
    const json newer = victim.ask("get");
    EXPECT_EQ(victim.sendBody(older, victim.secret)["status"], "error");
    EXPECT_EQ(victim.ask("get"), newer);
    EXPECT_EQ(victim.status("store", game(160, "the same second")), "ok");
}

TEST(Attack, SlowConnectionsHoldUpNobodyAndAreClosedInTime) {
    constexpr int LIMIT_SECONDS = 3;
    const ServerProcess server({"--request-seconds", std::to_string(LIMIT_SECONDS)});
    const Clock::time_point opened = Clock::now();
    std::vector<std::unique_ptr<Trickle>> slow;
    for (int i = 0; i < 8; ++i) {
        slow.push_back(std::make_unique<Trickle>(server.port()));
        slow.back()->send("POST /social/me HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::atomic<bool> answered = false;
    std::thread trickling([&] {
        // One header line a second each, as long as the server takes them.
        for (int second = 0; second < 2 * LIMIT_SECONDS && !answered; ++second) {
            for (const auto& connection : slow) connection->send("X-Slow: yes\r\n");
            std::this_thread::sleep_for(1s);
        }
    });
    const Clock::time_point asked = Clock::now();
    GameClient client(server, "phone");
    EXPECT_EQ(client.registered().status("requests"), "ok");
    const auto waited = Clock::now() - asked;
    // He was answered while the server still held every one of them, not once it had let them go.
    EXPECT_EQ(std::ranges::count_if(slow, [](const auto& connection) { return connection->hasSaid(); }), 0);
    answered = true;
    trickling.join();

    // Each slow connection ends at the limit, whatever it still sends.
    for (const auto& connection : slow) {
        while (!connection->closedByServer() && Clock::now() - opened < LIMIT_SECONDS * 1s + 5s) {
            connection->send("X-Slow: yes\r\n");
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(connection->closedByServer());
    }
    const auto lasted = Clock::now() - opened;
    std::cout << "answered in " << std::chrono::duration<double>(waited).count() << " s; the slow ones closed after "
              << std::chrono::duration<double>(lasted).count() << " s\n";
    EXPECT_GE(lasted, LIMIT_SECONDS * 1s - 100ms);
}

TEST(Attack, ASenderWhoWaitsToBeAskedForTheBodyIsAsked) {
    const ServerProcess server;
    const Trickle connection(server.port());
    connection.send(platform::concat("POST /post.php HTTP/1.1\r\nHost: 127.0.0.1:", server.port(),
                                     "\r\nExpect: 100-continue\r\nContent-Length: 16\r\n\r\n"));
    EXPECT_EQ(connection.receive(), "HTTP/1.1 100 Continue\r\n\r\n");
    connection.send("name=a&data=AAAA");
    // The server may ask once more, which is allowed.
    std::string answer;
    for (std::string said; answer.find("200 OK") == std::string::npos && !(said = connection.receive()).empty();)
        answer += said;
    EXPECT_NE(answer.find("200 OK"), std::string::npos) << answer;
}

TEST(Attack, StatisticsKeepTheDataFolderSmall) {
    ServerProcess server;
    const auto http = server.client();
    ASSERT_EQ(http->Get("/post.php")->status, 200);
    const std::uintmax_t before = server.folderBytes();
    const std::string form = "name=game&data=";
    // As large as a post of statistics may be.
    const std::string data((server::PLAIN_BODY_BYTES - form.size()) / 4 * 4, 'A');
    for (int i = 0; i < 20; ++i) {
        const auto answer = http->Post("/post.php", form + data, "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    server.stop();
    const double grown = static_cast<double>(server.folderBytes() - before) / (1 << 20);
    std::cout << "the data folder grew by " << grown << " MB\n";
    EXPECT_LE(grown, 20);
    EXPECT_GT(server.count("SELECT count(*) FROM Statistics"), 0);
}

TEST(Attack, EveryTableStaysWithinItsBound) {
    constexpr int DEVICES = 12, ACCOUNTS = 20, PER_OWNER = 3, KEPT_BYTES = 100'000;
    ServerProcess server({"--max-devices", std::to_string(DEVICES), "--max-accounts", std::to_string(ACCOUNTS),
                          "--max-per-owner", std::to_string(PER_OWNER), "--kept-bytes", std::to_string(KEPT_BYTES)});
    std::vector<GameClient> devices;
    int refused = 0;
    for (int i = 0; i < DEVICES + 4; ++i) {
        GameClient device(server, platform::concat("device-", i));
        const json answer = device.ask("register", {{"random", "1"}});
        if (answer["status"] == "ok") {
            device.secret = answer["data"]["registered"];
            // A device that has shown its record is in use, and keeps its place.
            EXPECT_EQ(device.status("store", {{"playerInfo", "SU5GTw=="}}), "ok");
            devices.push_back(std::move(device));
        } else {
            ++refused;
        }
    }
    EXPECT_EQ(refused, 4);
    GameClient& one = devices.at(0);
    EXPECT_EQ(one.status("requests"), "ok");
    for (int i = 0; i < PER_OWNER + 3; ++i) GameClient(server, one.device).registered().me();

    // Logins on one device under many names, each used up by a request.
    for (int i = 0; i < PER_OWNER + 2; ++i) {
        one.logIn(platform::concat("Name ", i));
        EXPECT_EQ(one.status("partnerConnect", game(1, "x")), "ok");
        one.me();
    }
    // One device asks every other; one player invites many, who all accept.
    for (std::size_t i = 1; i < devices.size(); ++i) one.ask("friendAdd", devices[i].ask("requests")["data"]["code"]);
    GameClient& inviter = devices.at(1);
    inviter.logIn("Inviter");
    int accepted = 0;
    for (std::size_t i = 2; i < 2 + PER_OWNER + 2; ++i) {
        GameClient& invited = devices.at(i);
        invited.logIn(platform::concat("Invited ", i));
        inviter.social("dialog/apprequests", {{"to", invited.player}, {"recipient", invited.player}, {"button", "ok"}});
        const json waiting = invited.social("people", {})["requests"];
        if (waiting.is_array()) invited.social("delete/" + waiting.at(0)["request_id"].get<std::string>(), {});
        accepted += invited.status("partnerAccept", inviter.player) == "ok";
    }
    EXPECT_EQ(accepted, PER_OWNER);
    // More new names than there is room for: each takes the place of an older one that no game has used.
    int accounts = 0;
    for (int i = 0; i < ACCOUNTS; ++i)
        accounts += GameClient(server, "device-1").logIn(platform::concat("New ", i)).contains("finished");
    EXPECT_EQ(accounts, ACCOUNTS);
    for (int i = 0; i < PER_OWNER + 2; ++i) one.logIn("Name 0");

    // The six who do not play are invited, one each, and the same one many times.
    for (int i = 0; i < PER_OWNER + 2; ++i) {
        const std::string invited = std::to_string(100'001 + i);
        for (int again = 0; again < 2; ++again)
            inviter.social("dialog/apprequests", {{"to", invited}, {"recipient", invited}, {"button", "ok"}});
        inviter.social("dialog/feed", {{"name", std::string(KEPT_BYTES / 4, 'n')}, {"button", "ok"}});
        server.client()->Post("/post.php", "name=game&data=" + std::string(KEPT_BYTES / 4, 'A'),
                              "application/x-www-form-urlencoded");
    }
    GameClient(server, "device-2").logIn("Invited 2", "wrong");

    server.stop();
    const auto most = [&](const std::string& table, const std::string& owner) {
        return server.count(
            platform::concat("SELECT max(n) FROM (SELECT count(*) AS n FROM ", table, " GROUP BY ", owner, ")"));
    };
    const auto rows = [&](const std::string& table) { return server.count("SELECT count(*) FROM " + table); };
    const std::tuple<std::string, std::int64_t, std::int64_t> bounds[] = {
        {"Devices", rows("Devices"), DEVICES},
        {"Secrets per device", most("Secrets", "Device"), 1 + PER_OWNER},
        {"OwnSecrets per device", most("OwnSecrets", "Device"), 1},
        {"Vouches beyond Secrets",
         server.count("SELECT count(*) FROM Vouches WHERE Secret NOT IN (SELECT Secret FROM Secrets)"), 0},
        {"Ties per device", most("Ties", "Device"), PER_OWNER},
        {"Players beyond Accounts",
         server.count("SELECT count(*) FROM Players WHERE Id NOT IN (SELECT CAST(Id AS TEXT) FROM Accounts)"), 0},
        {"SaveTimes beyond Players",
         server.count("SELECT count(*) FROM SaveTimes WHERE Player NOT IN (SELECT Id FROM Players)"), 0},
        {"FriendRequests per asker", most("FriendRequests", "Asker"), PER_OWNER},
        {"PartnerAccepts per asker", most("PartnerAccepts", "Asker"), PER_OWNER},
        {"Accounts", rows("Accounts"), ACCOUNTS},
        {"Sessions per account", most("Sessions", "User"), PER_OWNER},
        {"AppRequests per sender", most("AppRequests", "Sender"), PER_OWNER},
        {"AppRequests per sender and recipient", most("AppRequests", "Sender, Recipient"), 1},
        {"AnsweredRequests per recipient", most("AnsweredRequests", "Recipient"), PER_OWNER},
        {"LoginFailures beyond Accounts",
         server.count("SELECT count(*) FROM LoginFailures WHERE Account NOT IN (SELECT Id FROM Accounts)"), 0},
        {"bytes of Posts",
         server.count("SELECT sum(length(User) + length(Name) + length(Caption) + length(Description) + "
                      "length(Picture) + length(Link)) FROM Posts"),
         KEPT_BYTES},
        {"bytes of Statistics", server.count("SELECT sum(length(Game) + length(Data)) FROM Statistics"), KEPT_BYTES},
    };
    for (const auto& [name, found, bound] : bounds) {
        std::cout << name << ": " << found << " of at most " << bound << '\n';
        EXPECT_LE(found, bound) << name;
    }
    // Each bound was reached, so that it is shown holding.
    EXPECT_EQ(rows("Devices"), DEVICES);
    EXPECT_EQ(most("Secrets", "Device"), 1 + PER_OWNER);
    EXPECT_EQ(most("Ties", "Device"), PER_OWNER);
    EXPECT_EQ(most("FriendRequests", "Asker"), PER_OWNER);
    EXPECT_EQ(most("Sessions", "User"), PER_OWNER);
    EXPECT_EQ(most("AppRequests", "Sender"), PER_OWNER);
    EXPECT_EQ(rows("Accounts"), ACCOUNTS);
    EXPECT_EQ(rows("LoginFailures"), 1);
    EXPECT_GT(rows("Posts"), 1);
    EXPECT_GT(rows("Statistics"), 1);
}

TEST(Attack, GuessingPasswordsLocksTheNameForAWhile) {
    constexpr int LOCK_SECONDS = 5, GUESSES = 200, GUESSERS = 4;
    const ServerProcess server({"--login-lock-seconds", std::to_string(LOCK_SECONDS)});
    GameClient owner(server, "owner-phone");
    ASSERT_TRUE(owner.registered().logIn("Olga", "right").contains("finished"));

    const auto warningFor = [](const json& page) { return page.value("warning", std::string()); };
    // Beyond a few logins at once, the rest are turned away before their passwords are looked at.
    std::atomic<int> checked = 0, locked = 0, turnedAway = 0, other = 0;
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> guessers;
    for (int i = 0; i < GUESSERS; ++i) {
        guessers.emplace_back([&, i] {
            GameClient guesser(server, "guesser");
            for (int guess = i; guess < GUESSES; guess += GUESSERS) {
                const std::string warning = warningFor(guesser.logIn("Olga", platform::concat("guess", guess)));
                ++(warning.starts_with("That is not")       ? checked
                   : warning.starts_with("There have been") ? locked
                   : warning.starts_with("Too many are")    ? turnedAway
                                                            : other);
            }
        });
    }
    for (std::thread& guesser : guessers) guesser.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << GUESSES << " guesses in " << seconds << " s: " << checked << " checked, " << locked << " locked out, "
              << turnedAway << " turned away\n";
    EXPECT_EQ(other, 0);
    // A few are free; after that one more each time the lock runs out.
    EXPECT_TRUE(seconds > 10 || checked <= 5 + seconds / LOCK_SECONDS + 1) << checked;
    EXPECT_GT(locked, 0);

    // Once the lock has run out, one more wrong password locks the name at once, for its owner too; then his password
    // works again.
    GameClient guesser(server, "guesser");
    const Clock::time_point until = Clock::now() + 3s * LOCK_SECONDS;
    while (!warningFor(guesser.logIn("Olga", "wrong")).starts_with("That is not") && Clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(warningFor(owner.logIn("Olga", "right")).substr(0, 15), "There have been");
    json page;
    while (!(page = owner.logIn("Olga", "right")).contains("finished") && Clock::now() < until + 3s * LOCK_SECONDS)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(page.contains("finished")) << page;
}

// The ways of the game that must still work.
TEST(Attack, ADeviceThatLostItsSecretGetsItsGameBackAfterItsOwnLogin) {
    const ServerProcess server;
    GameClient phone(server, "phone");
    phone.registered().logIn("Pia");
    ASSERT_EQ(phone.status("partnerConnect", game(100, "pia's")), "ok");
    const json saved = phone.ask("get");

    GameClient again(server, "phone");
    again.registered();
    again.player = phone.player;
    EXPECT_EQ(again.status("get"), "error");
    EXPECT_EQ(again.status("requests"), "error");
    again.player = "";
    again.logIn("Pia");
    EXPECT_EQ(again.ask("get"), saved);
    EXPECT_EQ(again.status("requests"), "ok");

    // A device whose first registration was answered in vain speaks with the secret that it received.
    GameClient unlucky(server, "unlucky-phone");
    unlucky.ask("register", {{"random", "1"}});
    EXPECT_EQ(unlucky.registered().status("requests"), "ok");
    GameClient impostor(server, "unlucky-phone");
    EXPECT_EQ(impostor.registered().status("requests"), "error");
    EXPECT_EQ(unlucky.status("requests"), "ok");
}

TEST(Attack, ASecondDeviceTakesTheGameOverThroughALogin) {
    const ServerProcess server;
    GameClient phone(server, "phone");
    phone.registered().logIn("Pia");
    ASSERT_EQ(phone.status("partnerConnect", game(100, "pia's")), "ok");

    GameClient tablet(server, "tablet-2");
    tablet.registered().logIn("Pia");
    EXPECT_EQ(tablet.status("partnerConnect", game(50, "tablet's")), "conflict");
    EXPECT_EQ(tablet.ask("get"), phone.ask("get"));
    // Having taken the game, it speaks as the device that began it, with its own secret, at every start.
    tablet.device = "phone";
    tablet.me();
    EXPECT_EQ(tablet.status("requests"), "ok");
    EXPECT_EQ(tablet.status("store", game(200, "taken over")), "ok");
    EXPECT_EQ(phone.ask("get")["data"], game(200, "taken over")["playerState"]);
}

// Many players save at once, each reading back what the server acknowledged. The full run takes 200 players for
// SKELVANE_LOAD_SECONDS (20 in scripts/soak load); without it, a few players for a second show only that it works.
TEST(Attack, ManyPlayersSaveAtOnceAndReadBackWhatWasAcknowledged) {
    const char* setting = std::getenv("SKELVANE_LOAD_SECONDS");
    const bool full = setting && *setting;
    const int players = full ? 200 : 8;
    const auto length = std::chrono::duration<double>(full ? std::stod(setting) : 1.0);
    const ServerProcess server;
    std::vector<std::unique_ptr<GameClient>> clients;
    for (int i = 0; i < players; ++i) {
        clients.push_back(std::make_unique<GameClient>(server, platform::concat("load-", i)));
        clients.back()->registered().logIn(platform::concat("Load ", i));
        ASSERT_EQ(clients.back()->status("partnerConnect", game(1, "first")), "ok");
    }

    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<int> errors = 0, stored = 0;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
    std::vector<std::thread> threads;
    for (const auto& client : clients) {
        threads.emplace_back([&, &client = *client] {
            std::vector<double> mine;
            // Each saves at least once, however late a busy machine starts his thread.
            for (std::uint32_t save = 2; (save == 2 || Clock::now() < end) && save < 100'000; ++save) {
                const json sent = game(save, platform::concat(client.device, " save ", save));
                const auto timed = [&](const std::string& action, const json& data) {
                    const Clock::time_point asked = Clock::now();
                    const json answer = client.ask(action, data);
                    mine.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
                    return answer;
                };
                if (timed("store", sent)["status"] != "ok") {
                    ++errors;
                    continue;
                }
                ++stored;
                if (timed("get", "")["data"] != sent["playerState"]) ++errors;
            }
            const std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::ranges::sort(latencies);
    ASSERT_FALSE(latencies.empty());
    const auto at = [&](double share) { return latencies[static_cast<std::size_t>(share * (latencies.size() - 1))]; };
    std::cout << players << " players, " << stored << " saves read back, " << errors << " errors; latency median "
              << at(0.5) << " s, p90 " << at(0.9) << " s, p99 " << at(0.99) << " s, most " << latencies.back()
              << " s\n";
    EXPECT_EQ(errors, 0);
    EXPECT_GT(stored, 0);
    if (full) EXPECT_LT(at(0.99), 0.5);
}

}  // namespace
