#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "ServerProcess.h"
#include "platform/Text.h"
#include "platform/desktop/Sqlite.h"

using nlohmann::json;
using test::GameClient;
using test::ServerProcess;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view INFO = test::PLAYER_INFO;
constexpr std::string_view EVIL_INFO = "RVZJTA==";
constexpr double MOST_MEGABYTES = 200;
constexpr int MOST_ROUNDS = 40;

json game(std::uint32_t time, const std::string& nickname) {
    return {{"playerState", test::encodedGame(time, nickname)}, {"playerInfo", INFO}};
}

using Player = test::SavedPlayer;

// The attack goes on, on threads of its own, each for a bounded number of rounds, while a normal player stores and
// gets his game in time. The player's game is the one he stored last.
void expectPlayerServedWhileAttacked(const ServerProcess& server, const Player& player, int attackers,
                                     const std::function<void(int thread, int round)>& attack) {
    const auto bound = test::UnattackedTime(player, game(200, "Pat's")).underAttack();
    test::duringAttack(attackers, MOST_ROUNDS, attack,
                       [&] { test::expectStoredAndGotInTime(player, game(200, "Pat's"), bound); });
    const double most = server.megabytes("VmHWM");
    std::cout << "the server held at most " << most << " MB\n";
    EXPECT_LT(most, MOST_MEGABYTES);
}

class FairLimitsAttack : public testing::Test {
    const test::SmallQuarantine _quarantine;
};

// Tables as an older database held them, with rows put in directly.
void seed(const std::string& folder, std::initializer_list<std::string_view> statements) {
    const auto database = platform::Sqlite().open(folder + "/server.db", platform::SqlMode::READ_WRITE);
    for (const std::string_view statement : statements) database->execute(statement);
}

json friendInfo(const GameClient& client, const std::string& id) {
    return client.ask("friendInfo", json::array({id}))["data"];
}

TEST_F(FairLimitsAttack, ANewDeviceInTheLastFreePlaceKeepsItThroughAFlood) {
    constexpr int ROOM = 200;
    const ServerProcess server({"--max-devices", std::to_string(ROOM)});
    const Player pat(server, "pat-phone", "Pat");
    // Devices that each stored a record, as far as there is room but for one.
    for (int i = 2; i < ROOM; ++i) {
        GameClient flood(server, platform::concat("stored-", i));
        ASSERT_EQ(flood.registered().status("store", {{"playerInfo", EVIL_INFO}}), "ok") << i;
    }
    // A real device registers into the last place, and stores nothing through its first tutorial.
    GameClient newcomer(server, "newcomer-phone");
    newcomer.registered();

    std::atomic<int> registered = 0;
    expectPlayerServedWhileAttacked(server, pat, 4, [&](int thread, int round) {
        GameClient flood(server, platform::concat("flood-", thread, '-', round));
        registered += flood.status("register", {{"random", "1"}}) == "ok";
    });
    std::cout << registered << " registrations of the flood were taken\n";
    EXPECT_EQ(registered, 0);
    EXPECT_EQ(newcomer.status("store", {{"playerInfo", INFO}}), "ok");
    EXPECT_EQ(friendInfo(pat, newcomer.device), (json{{newcomer.device, INFO}}));
}

// Devices registered and last used more than a week ago, each with a record and the secret that the test keeps.
void seedIdleDevices(const std::string& folder, int count) {
    seed(
        folder,
        {"CREATE TABLE Devices (Id TEXT PRIMARY KEY, Code TEXT NOT NULL UNIQUE, Info TEXT, Registered INTEGER NOT NULL "
         "DEFAULT 0, Used INTEGER NOT NULL DEFAULT 0)",
         "CREATE TABLE Secrets (Secret TEXT PRIMARY KEY, Device TEXT NOT NULL, Player TEXT)",
         "CREATE TABLE OwnSecrets (Device TEXT PRIMARY KEY, Secret TEXT NOT NULL)",
         platform::concat("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ", count,
                          ") INSERT INTO Devices SELECT 'idle-' || i, printf('Q%05d', i), 'RVZJTA==', 0, 0 FROM n")
             .c_str(),
         "INSERT INTO Secrets SELECT 'secret-' || Id, Id, NULL FROM Devices",
         "INSERT INTO OwnSecrets SELECT Id, 'secret-' || Id FROM Devices"});
    const auto database = platform::Sqlite().open(folder + "/server.db", platform::SqlMode::READ_WRITE);
    using namespace std::chrono;
    const auto eightDaysAgo = duration_cast<milliseconds>(system_clock::now().time_since_epoch() - hours(8 * 24));
    database->execute("UPDATE Devices SET Registered = ?1, Used = ?1", {std::int64_t{eightDaysAgo.count()}});
}

TEST_F(FairLimitsAttack, DevicesThatStoredTheirRecordsMakeRoomOnceIdleForAWeek) {
    constexpr int ROOM = 200;
    const ServerProcess server({"--max-devices", std::to_string(ROOM)},
                               [](const std::string& folder) { seedIdleDevices(folder, ROOM - 2); });
    const Player pat(server, "pat-phone", "Pat");
    // The flood's devices store their records over and over, while new players come.
    std::atomic<int> stored = 0;
    expectPlayerServedWhileAttacked(server, pat, 4, [&](int thread, int round) {
        GameClient flood(server, platform::concat("idle-", 1 + thread * MOST_ROUNDS + round));
        flood.secret = "secret-" + flood.device;
        stored += flood.status("store", {{"playerInfo", EVIL_INFO}}) == "ok";
    });
    std::cout << stored << " stores of the flood's records\n";
    int refused = 0;
    for (int i = 0; i < 5; ++i) {
        GameClient newcomer(server, platform::concat("newcomer-", i));
        const json answer = newcomer.ask("register", {{"random", "1"}});
        refused += answer["status"] != "ok";
        if (answer["status"] == "ok") {
            newcomer.secret = answer["data"]["registered"];
            EXPECT_EQ(newcomer.status("store", {{"playerInfo", INFO}}), "ok");
        }
    }
    EXPECT_EQ(refused, 0);
    // Those of the flood that were used meanwhile, like the player, kept their places.
    GameClient used(server, "idle-1");
    used.secret = "secret-idle-1";
    EXPECT_EQ(used.status("requests"), "ok");
    EXPECT_EQ(pat.ask("get")["data"], game(200, "Pat's")["playerState"]);
}

// The first player to log in gets this id: the six who do not play come before him.
constexpr std::string_view FIRST_PLAYER = "100007";

// An older database took a device id of any form. A device whose id is a social id's, or a friend code's, must no
// longer be served, nor be anybody's friend.
TEST_F(FairLimitsAttack, RowsOfAnOlderDatabaseThatBreakTheIdRulesAreSetAside) {
    const std::string misnamed[] = {std::string(FIRST_PLAYER), "K7K7K7"};
    ServerProcess server({}, [&](const std::string& folder) {
        seed(folder,
             {"CREATE TABLE Devices (Id TEXT PRIMARY KEY, Code TEXT NOT NULL UNIQUE, Info TEXT)",
              "CREATE TABLE Secrets (Secret TEXT PRIMARY KEY, Device TEXT NOT NULL, Player TEXT)",
              "CREATE TABLE OwnSecrets (Device TEXT PRIMARY KEY, Secret TEXT NOT NULL)",
              "CREATE TABLE FriendRequests (Asker TEXT, Asked TEXT, Accepted INTEGER NOT NULL, PRIMARY KEY "
              "(Asker, Asked))",
              "INSERT INTO Devices VALUES ('100007', 'QQQQQ2', 'RVZJTA=='), ('K7K7K7', 'QQQQQ3', 'RVZJTA=='), "
              "('target-phone', 'QQQQQ4', 'SU5GTw==')",
              "INSERT INTO Secrets VALUES ('evil-100007', '100007', NULL), ('evil-K7K7K7', 'K7K7K7', NULL), "
              "('target-secret', 'target-phone', NULL)",
              "INSERT INTO OwnSecrets VALUES ('100007', 'evil-100007'), ('K7K7K7', 'evil-K7K7K7'), "
              "('target-phone', 'target-secret')",
              // Their requests had reached the target before.
              "INSERT INTO FriendRequests VALUES ('100007', 'target-phone', 0), ('K7K7K7', 'target-phone', 0)"});
    });
    const Player victim(server, "victim-phone", "Vera");
    ASSERT_EQ(victim.player, FIRST_PLAYER);
    GameClient target(server, "target-phone");
    target.secret = "target-secret";
    const std::string targetCode = "QQQQQ4";

    std::atomic<int> served = 0;
    expectPlayerServedWhileAttacked(server, victim, 2, [&](int thread, int) {
        GameClient attacker(server, misnamed[thread]);
        attacker.secret = "evil-" + attacker.device;
        for (const auto& [action, data] : std::initializer_list<std::pair<std::string, json>>{
                 {"requests", ""}, {"friendAdd", targetCode}, {"store", {{"playerInfo", EVIL_INFO}}}}) {
            served += attacker.status(action, data) != "error";
        }
    });
    EXPECT_EQ(served, 0);
    EXPECT_EQ(target.ask("requests")["data"]["requests"], json::array());
    for (const std::string& id : misnamed) EXPECT_EQ(target.status("friendAccept", id), "error") << id;
    // Looked up as what their form says, they find the victim, and by their old codes nothing.
    EXPECT_EQ(friendInfo(target, std::string(FIRST_PLAYER)), (json{{FIRST_PLAYER, INFO}}));
    EXPECT_EQ(friendInfo(target, "K7K7K7"), json::object());
    for (const std::string code : {"QQQQQ2", "QQQQQ3"}) EXPECT_EQ(friendInfo(target, code), json::object()) << code;

    server.stop();
    EXPECT_EQ(server.count("SELECT count(*) FROM Devices WHERE Id IN ('100007', 'K7K7K7')"), 0);
    // Kept apart, not lost.
    EXPECT_EQ(server.count("SELECT count(*) FROM SetAside WHERE Kind = 'Devices' AND Row ->> 'Info' = 'RVZJTA=='"), 2);
    EXPECT_EQ(server.count("SELECT count(*) FROM SetAside WHERE Kind = 'Secrets'"), 2);
    EXPECT_EQ(server.count("SELECT count(*) FROM SetAside WHERE Kind = 'FriendRequests'"), 2);
    EXPECT_EQ(server.count("SELECT count(*) FROM Devices WHERE Id = 'target-phone' AND Info = 'SU5GTw=='"), 1);
}

TEST_F(FairLimitsAttack, ThrowawayDevicesAndOneInviterDoNotKeepAPlayersFriendsOut) {
    constexpr int PLACES = 50;
    const ServerProcess server;
    const Player pat(server, "pat-phone", "Pat");
    const std::string code = pat.code();
    std::vector<GameClient> throwaways;
    for (int i = 0; i < PLACES; ++i) {
        throwaways.emplace_back(server, platform::concat("throwaway-", i));
        ASSERT_EQ(throwaways.back().registered().status("friendAdd", code), "ok");
    }
    GameClient inviter(server, "inviter-phone");
    inviter.registered().logIn("Mallory");
    const auto invite = [&](const GameClient& sender) {
        return sender.social("dialog/apprequests", {{"to", pat.player}, {"recipient", pat.player}, {"button", "ok"}});
    };

    // They ask again and again, and he invites again and again, while the player's friends come.
    expectPlayerServedWhileAttacked(server, pat, 3, [&](int thread, int round) {
        if (thread == 0) {
            invite(inviter);
        } else {
            // A client of its own, since two threads may ask as one device.
            GameClient again(server, throwaways.at((thread * MOST_ROUNDS + round) % PLACES).device);
            again.secret = throwaways.at((thread * MOST_ROUNDS + round) % PLACES).secret;
            again.ask("friendAdd", code);
        }
    });
    const Player friendly(server, "friend-phone", "Fred");
    EXPECT_EQ(friendly.status("friendAdd", code), "ok");
    EXPECT_TRUE(invite(friendly).contains("finished"));

    const json waiting = pat.ask("requests")["data"]["requests"];
    EXPECT_EQ(waiting.size(), PLACES);
    EXPECT_EQ(waiting.back(), friendly.device);
    EXPECT_EQ(pat.status("friendAccept", friendly.device), "ok");
    EXPECT_EQ(friendly.ask("requests")["data"]["accepted"], json::array({pat.device}));
    const json people = pat.social("people", {});
    json senders = json::array();
    for (const json& request : people["requests"]) senders.push_back(request["uid"]);
    EXPECT_EQ(senders, json::array({inviter.player, friendly.player}));
}

// Connections that log in over and over, to the attacker's own account or to accounts of their own.
TEST_F(FairLimitsAttack, LoginsOverAndOverDoNotRefuseTheRealPlayersLogin) {
    constexpr int CONNECTIONS = 6, LOGINS = 20;
    struct Attack {
        std::string name;
        // Whether the attacker's devices hold secrets, and so prove themselves as the game's own does.
        bool proven;
        bool ownAccounts;
    };
    for (const Attack& attack : {Attack{"one account, proven devices", true, false},
                                 Attack{"an account each, unproven devices", false, true}}) {
        SCOPED_TRACE(attack.name);
        const ServerProcess server;
        const Player pat(server, "pat-phone", "Pat");
        const auto bound = test::UnattackedTime(pat, game(200, "Pat's")).underAttack();
        std::vector<GameClient> attackers;
        for (int i = 0; i < CONNECTIONS; ++i) {
            attackers.emplace_back(server, platform::concat("mallory-", i));
            if (attack.proven) attackers.back().registered();
        }
        std::atomic<bool> done = false;
        std::vector<std::thread> threads;
        for (int i = 0; i < CONNECTIONS; ++i) {
            threads.emplace_back([&, i] {
                const std::string name = attack.ownAccounts ? platform::concat("Mallory ", i) : "Mallory";
                for (int round = 0; round < 10 * MOST_ROUNDS && !done; ++round) attackers[i].logIn(name);
            });
        }
        int refused = 0;
        std::string warning;
        for (int i = 0; i < LOGINS; ++i) {
            GameClient again(server, pat.device);
            again.secret = pat.secret;
            const json page = again.logIn("Pat");
            if (!page.contains("finished")) {
                ++refused;
                warning = page.value("warning", "");
            }
        }
        test::expectStoredAndGotInTime(pat, game(200, "Pat's"), bound);
        done = true;
        for (std::thread& thread : threads) thread.join();
        std::cout << attack.name << ": the player's login was refused " << refused << " times in " << LOGINS << " "
                  << warning << '\n';
        EXPECT_EQ(refused, 0);
        EXPECT_LT(server.megabytes("VmHWM"), MOST_MEGABYTES);
    }
}

}  // namespace
