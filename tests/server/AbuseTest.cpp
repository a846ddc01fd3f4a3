/*
 * Runs a server process for each test and sends it input that is out of range, unreadable, too
 * large or too much, then checks that an ordinary player's records survive and that the bounds
 * hold. Most refusals are checked twice, by the answer's status and by reading back what the
 * server still keeps. The tests of held-up requests share a fixture whose player's store and get
 * are timed while other threads repeat a costly request. Sizes and id counts come from
 * server::Limits, so those tests follow the limits when they change, while friend requests,
 * devices and accounts get small bounds through the server's options.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "ServerProcess.h"
#include "data/amf/Amf.h"
#include "data/records/PlayerState.h"
#include "data/records/RecordCodec.h"
#include "platform/Text.h"
#include "server/Limits.h"
#include "utils/Base64.h"

using nlohmann::json;
using test::GameClient;
using test::ServerProcess;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view INFO = test::PLAYER_INFO;

// The time is a 32-bit unsigned number here, so a save with a fraction, a negative or a huge time
// has to go through gameSavedAt instead.
json game(std::uint32_t time, const std::string& nickname, std::string_view info = INFO) {
    return {{"playerState", test::encodedGame(time, nickname)}, {"playerInfo", info}};
}

using Player = test::SavedPlayer;

// A normal player's store and get, each answered within the bound while the attack goes on, with each attacker's
// first request answered before either is timed.
void expectAnsweredWhileAttacked(const Player& player, int attackers, const std::function<void(int)>& attack) {
    constexpr int MOST_ROUNDS = 40;
    // Measured on this server before the load starts, so the bound follows the speed of the
    // machine and is not a fixed number. Taken later, it would already include the slowdown that
    // the test looks for.
    const auto bound = test::UnattackedTime(player, game(200, "Pat's")).underAttack();
    const Clock::time_point started = Clock::now();
    test::duringAttack(
        attackers, MOST_ROUNDS, [&](int thread, int) { attack(thread); },
        [&] {
            std::cout << "the attack's first round took "
                      << std::chrono::duration<double>(Clock::now() - started).count() << " s\n";
            test::expectStoredAndGotInTime(player, game(200, "Pat's"), bound);
        });
}

// The index is appended to the prefix as text, not added to it: commaList(3, "1000") gives
// "10000,10001,10002". The ids are therefore all different, and a count of 0 gives an empty
// string.
std::string commaList(int count, const std::string& prefix) {
    std::string list;
    for (int i = 0; i < count; ++i) list += platform::concat(i ? "," : "", prefix, i);
    return list;
}

// A value written as the game writes its records: AMF 3 in Base64.
std::string handMade(const skv::amf::Value& root) {
    return skv::Base64::encode(skv::amf::write(root));
}

// The node is put in the caller's list because the value to be written only points at it, so the
// list must live until the writing is done. The time is a double so that fractions, infinities and
// NaN can be sent too.
std::string gameSavedAt(skv::amf::Nodes& nodes, double seconds) {
    skv::amf::Node& state = nodes.emplace_back(skv::amf::Node{skv::amf::Marker::OBJECT, "PlayerState"});
    state.members = {{"nickname", std::string("odd")}, {"save_timestamp", seconds}};
    return handMade(&state);
}

TEST(Abuse, AStoreSavedAtATimeOutOfRangeIsRefused) {
    const ServerProcess server;
    const Player player(server, "player-phone", "Pat");
    skv::amf::Nodes nodes;
    // The game reads the time as a 32-bit number of seconds, whole or not.
    EXPECT_EQ(player.status("store", {{"playerState", gameSavedAt(nodes, 150.5)}, {"playerInfo", INFO}}), "ok");
    // 140 is a time in range, but earlier than the 150.5 just kept, so it is refused as an older
    // save; 160 is later and is taken.
    EXPECT_EQ(player.status("store", {{"playerState", gameSavedAt(nodes, 140)}, {"playerInfo", INFO}}), "error");
    EXPECT_EQ(player.status("store", game(160, "Pat's")), "ok");
    const std::string kept = player.saved();

    constexpr double INF = std::numeric_limits<double>::infinity();
    // The last value is 2 to the power of 32, one more than the largest 32-bit number, 4294967295,
    // and -1 lies just below the smallest. NaN is a case of its own: each ordering comparison with
    // it is false, so a check that only asks whether the time is too small or too large lets it
    // pass.
    for (const double seconds : {std::nan(""), 1e300, -1e300, INF, -INF, -1.0, 4294967296.0}) {
        const json answer = player.ask("store", {{"playerState", gameSavedAt(nodes, seconds)}, {"playerInfo", INFO}});
        EXPECT_EQ(answer["status"], "error") << seconds;
        std::cout << seconds << ": " << answer.value("data", json()).dump() << '\n';
        // Comparing inside EXPECT_TRUE makes a failure print the time that was sent and not two
        // whole encoded saves.
        EXPECT_TRUE(player.saved() == kept) << seconds;
    }
}

// What the game's own look-ups may take for a device id, and what they would take for another kind of id.
TEST(Abuse, NoDeviceIdPosesAsAPlayerOrAFriendCode) {
    const ServerProcess server;
    Player victim(server, "victim-phone", "Vera");
    const std::string code = victim.ask("requests")["data"]["code"];
    const json ofVictim = victim.ask("friendInfo", json::array({victim.player}))["data"];
    // The later look-ups are compared with this answer, so the test stops here if it is wrong. The
    // extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
    // inside the braces.
    ASSERT_EQ(ofVictim, (json{{victim.player, INFO}}));

    // Each still finds what it names, and nothing else.
    const json byCode = {{victim.device, INFO}};
    // A look-up by player id is answered under that id, but one by friend code under the device id
    // of the player it belongs to. Lower case and spaces around the code make no difference to the
    // look-up, so those spellings must be refused as device ids too. 100099 names nobody and finds
    // an empty object.
    const std::pair<std::string, json> ids[] = {
        {victim.player, ofVictim},  {"100099", json::object()}, {code, byCode}, {platform::asciiLower(code), byCode},
        {" " + code + " ", byCode},
    };
    for (const auto& [id, found] : ids) {
        // Were the id his, the attacker would show his own record under it.
        GameClient attacker(server, id);
        const json registration = attacker.ask("register", {{"random", "1"}});
        EXPECT_EQ(registration["status"], "error") << id;
        // Reached only when the expectation above has already failed. It then stores a record
        // under the id, so that the look-up below also shows whether that record takes the place
        // of the player's own.
        if (registration["status"] == "ok") {
            attacker.secret = registration["data"]["registered"];
            attacker.ask("store", {{"playerInfo", "RVZJTA=="}});
        }
        EXPECT_EQ(attacker.ask("friendInfo", json::array({id}))["data"], found) << id;
    }
    // The game's own: random hexadecimal, or its fallback.
    for (const std::string& id : {std::string("0123456789abcdef0123456789abcdef"), std::string("pcdevice011")}) {
        // The refusals above must not spread to ids of the forms that devices really have: these
        // register, store a record and are found by another player under the same id.
        GameClient device(server, id);
        EXPECT_EQ(device.registered().status("store", {{"playerInfo", "T1dO"}}), "ok") << id;
        EXPECT_EQ(victim.ask("friendInfo", json::array({id}))["data"], (json{{id, "T1dO"}})) << id;
    }
}

TEST(Abuse, RequestsAndInvitationsForOnePlayerAreBounded) {
    constexpr int BOUND = 3;
    // One second is short enough for the test to wait out, but the refusal expected right after
    // the rejection has to be asked for within it. Slow steps put between the two would let the
    // second request through.
    const ServerProcess server({"--max-per-recipient", std::to_string(BOUND), "--ask-again-seconds", "1"});
    Player victim(server, "victim-phone", "Vera");
    const std::string code = victim.ask("requests")["data"]["code"];
    std::vector<std::unique_ptr<Player>> askers;
    // Five askers for three places: 0 and 1 are pushed out, and 2, 3 and 4 stay.
    for (int i = 0; i < BOUND + 2; ++i) {
        askers.push_back(
            std::make_unique<Player>(server, platform::concat("asker-", i), platform::concat("Asker ", i)));
        EXPECT_EQ(askers.back()->status("friendAdd", code), "ok");
    }
    // The oldest made room for the newest; asking again does not make an old request new.
    EXPECT_EQ(askers[2]->status("friendAdd", code), "ok");
    const auto waiting = [&] { return victim.ask("requests")["data"]["requests"]; };
    // The order counts, oldest first. Had the repeated request been treated as new, asker 2 would
    // stand last and not first.
    EXPECT_EQ(waiting(), json::array({askers[2]->device, askers[3]->device, askers[4]->device}));

    // Turned down, an asker may not ask again at once, though one whose request made room may.
    ASSERT_EQ(victim.status("friendReject", askers[2]->device), "ok");
    EXPECT_EQ(askers[2]->status("friendAdd", code), "error");
    EXPECT_EQ(askers[0]->status("friendAdd", code), "ok");
    // Rejecting asker 2 left 3 and 4, and asker 0 then took the free place at the end.
    EXPECT_EQ(waiting(), json::array({askers[3]->device, askers[4]->device, askers[0]->device}));
    const Clock::time_point until = Clock::now() + 10s;
    while (askers[2]->status("friendAdd", code) != "ok" && Clock::now() < until) std::this_thread::sleep_for(100ms);
    // The loop ends either with an accepted request or at the deadline, so time left over means
    // that the request was accepted.
    EXPECT_LT(Clock::now(), until) << "the rejected asker could never ask again";

    // Invitations, one from each of the askers, and the first again: the newest wait.
    int invited = 0;
    // Asker 4 invites twice in a row. The repeat must neither be listed a second time nor push
    // asker 2 out.
    for (const int i : {0, 1, 2, 3, 4, 4}) {
        const json page = askers[i]->social("dialog/apprequests",
                                            {{"to", victim.player}, {"recipient", victim.player}, {"button", "ok"}});
        invited += page.contains("finished");
    }
    // All six invitations are answered as finished, also those that are later pushed out: the
    // sender is not told of the bound.
    EXPECT_EQ(invited, BOUND + 3);
    json senders = json::array();
    const json people = victim.social("people", {});
    for (const json& request : people["requests"]) senders.push_back(request["uid"]);
    // Invitations name their senders by player id, where the friend requests above name them by
    // device id.
    EXPECT_EQ(senders, json::array({askers[2]->player, askers[3]->player, askers[4]->player}));
}

// The game's own record at its largest: the longest names that the game and the network take, and ids as long as a
// friend's record may carry.
std::string largestInfo() {
    std::string encoded;
    {
        // The inner block lets go of the state before freeUnreferenced runs; while this reference
        // was held, the object could not be freed.
        const auto state = skv::makeRef<skv::PlayerState>();
        state->nickname = std::string(8 * 4, 'n');
        state->fbNickname = std::string(96, 'f');
        state->fbSurname = std::string(96, 's');
        state->fbId = std::string(128, '1');
        state->deviceId = std::string(128, 'd');
        state->elevatorId = 9999;
        encoded = skv::encodeRecord(*state->getFriendState());
    }
    vantor::RefCounted::freeUnreferenced();
    return encoded;
}

TEST(Abuse, APublicRecordHasASize) {
    const ServerProcess server;
    const Player player(server, "player-phone", "Pat");
    const std::string largest = largestInfo();
    std::cout << "the game's largest record takes " << largest.size() << " bytes, of " << server::Limits::INFO_BYTES
              << '\n';
    // Leaves room for a record four times as large as the game's largest, so the limit does not
    // turn away real players.
    EXPECT_LT(largest.size() * 4, server::Limits::INFO_BYTES);
    EXPECT_EQ(player.status("store", {{"playerInfo", largest}}), "ok");

    const std::string tooLarge(server::Limits::INFO_BYTES + 4, 'A');
    const std::uintmax_t before = server.folderBytes();
    for (const auto& data : {json{{"playerInfo", tooLarge}}, game(300, "Pat's", tooLarge)})
        EXPECT_EQ(player.status("store", data), "error") << data.dump().substr(0, 60);
    // The store of the record alone changed what is found under the device id, while the player id
    // still shows the record that came with a whole game. Neither refused store changed either of
    // them.
    EXPECT_TRUE(player.ask("friendInfo", json::array({player.player, player.device}))["data"] ==
                (json{{player.player, INFO}, {player.device, largest}}));
    // Two refused records were sent, yet the folder may not grow by even the size of one, so they
    // were not written and then merely hidden.
    EXPECT_LT(server.folderBytes(), before + server::Limits::INFO_BYTES);
}

// Devices keep their places for a while after they were registered or used; after that, those that nobody uses make
// room.
TEST(Abuse, RealDevicesAndNamesGetInAfterAFlood) {
    // There are 8 places for devices and 14 for accounts, and the flood tries 24 of each, so both
    // limits are passed well before the late player comes.
    constexpr int ROOM = 8;
    ServerProcess server(
        {"--max-devices", std::to_string(ROOM), "--max-accounts", std::to_string(ROOM + 6), "--grace-seconds", "5"});
    const Player early(server, "early-phone", "Early");
    for (int i = 0; i < 3 * ROOM; ++i)
        GameClient(server, platform::concat("flood-", i)).status("register", {{"random", "1"}});
    // The early player plays on; the flood's devices do not.
    EXPECT_EQ(early.status("requests"), "ok");
    for (int i = 0; i < 3 * ROOM; ++i)
        EXPECT_TRUE(GameClient(server, "flood").logIn(platform::concat("Flood ", i)).contains("finished"));
    GameClient late(server, "late-phone");
    const Clock::time_point until = Clock::now() + 20s;
    while (late.status("register", {{"random", "1"}}) != "ok" && Clock::now() < until) {
        // The early player has to be used on each turn: left idle for longer than the five seconds
        // of grace, its device could be the one that makes room.
        EXPECT_EQ(early.status("requests"), "ok");
        std::this_thread::sleep_for(100ms);
    }
    late.registered().logIn("Late");
    EXPECT_EQ(late.status("partnerConnect", game(200, "Late's")), "ok");
    EXPECT_EQ(late.status("requests"), "ok");
    EXPECT_EQ(early.status("store", game(200, "Early's")), "ok");
    EXPECT_EQ(early.status("requests"), "ok");
    EXPECT_TRUE(GameClient(server, "early-phone").logIn("Early").contains("finished"));

    server.stop();
    // Exactly full, not just below the limit: newcomers took the places of others and the tables
    // did not grow.
    EXPECT_EQ(server.count("SELECT count(*) FROM Devices"), ROOM);
    EXPECT_EQ(server.count("SELECT count(*) FROM Accounts"), ROOM + 6);
}

TEST(Abuse, AnUnreadableSaveLeavesTheGoodCopy) {
    const ServerProcess server;
    const Player player(server, "player-phone", "Pat");
    const std::string good = player.saved();

    skv::amf::Nodes nodes;
    // The references taken here are still used after more nodes are added, so the list must not
    // move its elements as it grows.
    skv::amf::Node& friendRecord = nodes.emplace_back(skv::amf::Node{skv::amf::Marker::OBJECT, "FriendState"});
    // Small to send, but larger than the game's reader takes once its references are spelt out.
    skv::amf::Node& numbers = nodes.emplace_back(skv::amf::Node{skv::amf::Marker::ARRAY});
    // The array is written once and then referred to 40 times, so a small message stands for 40 x
    // 100,000 = 4,000,000 numbers when spelt out.
    numbers.items.assign(100'000, std::int32_t{1});
    skv::amf::Node& many = nodes.emplace_back(skv::amf::Node{skv::amf::Marker::ARRAY});
    many.items.assign(40, &numbers);
    skv::amf::Node& huge = nodes.emplace_back(skv::amf::Node{skv::amf::Marker::OBJECT, "PlayerState"});
    huge.members = {{"save_timestamp", 500}, {"friends", &many}};

    // Cut after decoding and then encoded again, so the Base64 stays valid and it is the AMF
    // inside that ends too early.
    const std::string whole = test::encodedGame(500, "cut short");
    const std::pair<std::string, std::string> unreadable[] = {
        {"no AMF at all", "AAAA"},
        {"a friend's record", handMade(&friendRecord)},
        {"too large for the game's reader", handMade(&huge)},
        {"cut short", skv::Base64::encode(skv::Base64::decode(whole).substr(0, 40))},
    };
    for (const auto& [name, state] : unreadable) {
        for (const std::string action : {"store", "partnerConnect"}) {
            const json answer = player.ask(action, {{"playerState", state}, {"playerInfo", INFO}});
            EXPECT_EQ(answer["status"], "error") << name << ", " << action;
            std::cout << name << ": " << answer.value("data", json()).dump() << '\n';
        }
        EXPECT_TRUE(player.saved() == good) << name;
    }
}

// Each attack goes on, on threads of its own, while a normal player's get and store are timed.
class HeldUp : public testing::Test {
protected:
    void expectNoStall(const std::string& name, int attackers, const std::function<void(int)>& attack) {
        SCOPED_TRACE(name);
        std::cout << name << ":\n";
        expectAnsweredWhileAttacked(player, attackers, attack);
    }

    // Declared before the clients because they are built with it; members are destroyed in reverse
    // order, so the server also outlives them.
    const ServerProcess server;
    const Player player{server, "player-phone", "Pat"};
    // Signing with the registration key, as anyone can.
    const GameClient looker{server, "looker-phone"};
};

json deviceIds(std::int64_t count) {
    json ids = json::array();
    for (std::int64_t i = 0; i < count; ++i) ids.push_back(platform::concat("device-", i));
    return ids;
}

TEST_F(HeldUp, ByLookUpsOfFarMoreIdsThanTheGameSends) {
    // Built once and sent again and again, so the threads spend their time on requests and not on
    // making the list.
    const std::string body = looker.body("friendInfo", deviceIds(5 * server::Limits::IDS_PER_REQUEST));
    expectNoStall("look-ups of five times the ids allowed", 6, [&](int) { looker.sendBody(body, looker.secret); });
    // The answers under load are ignored, so the refusal is checked here, and then once more with
    // a single id over the limit.
    EXPECT_EQ(looker.sendBody(body, looker.secret)["status"], "error");
    EXPECT_EQ(looker.status("friendInfo", deviceIds(server::Limits::IDS_PER_REQUEST + 1)), "error");
}

// The limit itself is low enough.
TEST_F(HeldUp, ByLookUpsOfAsManyIdsAsARequestMayName) {
    const std::string body = looker.body("friendInfo", deviceIds(server::Limits::IDS_PER_REQUEST));
    expectNoStall("look-ups of the most ids allowed", 6, [&](int) { looker.sendBody(body, looker.secret); });
    // Shows that the requests timed above were really carried out; quick refusals would have
    // proved nothing about the cost of a full look-up.
    EXPECT_EQ(looker.sendBody(body, looker.secret)["status"], "ok");
}

TEST_F(HeldUp, ByInvitationsToThousandsExcludingThousands) {
    GameClient inviter(server, "inviter-phone");
    inviter.logIn("Ivy");
    // The same list is sent as recipients and as exclusions, so comparing each id with each other
    // would take 3.6 billion steps.
    const std::string ids = commaList(60'000, "1000");
    expectNoStall("invitations of 60,000 x 60,000", 6, [&](int) {
        inviter.social("dialog/apprequests", {{"to", ids}, {"exclude_ids", ids}, {"button", "ok"}});
    });
    // Posts directly to see the HTTP status. No answer at all counts as 0, which matches neither
    // expected status.
    const auto statusFor = [&](int count) {
        const httplib::Params fields = {{"access_token", inviter.token}, {"to", commaList(count, "1000")}};
        const auto answer = inviter.http->Post("/social/dialog/apprequests", fields);
        return answer ? answer->status : 0;
    };
    EXPECT_EQ(statusFor(server::Limits::IDS_PER_REQUEST), 200);
    EXPECT_EQ(statusFor(server::Limits::IDS_PER_REQUEST + 1), 413);
}

TEST_F(HeldUp, ByLoginsToOnesOwnAccount) {
    constexpr int LOGINS = 48;
    std::vector<std::unique_ptr<GameClient>> logins;
    for (int i = 0; i < LOGINS; ++i) {
        logins.push_back(std::make_unique<GameClient>(server, platform::concat("login-phone-", i)));
        ASSERT_TRUE(logins.back()->logIn("Mallory").contains("finished"));
    }
    // Each thread has a client of its own, picked by its number, so there must be no more threads
    // than clients.
    expectNoStall("logins", LOGINS, [&](int i) { logins[i]->logIn("Mallory"); });
}

}  // namespace
