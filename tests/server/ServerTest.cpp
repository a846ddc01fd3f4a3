#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServerProcess.h"
#include "context/Config.h"
#include "platform/Digest.h"
#include "platform/Text.h"
#include "support/TestServer.h"

using nlohmann::json;
using platform::HttpRequest;
using platform::HttpResponse;
using Texts = std::vector<std::string>;

namespace {

class ServerTest : public testing::Test {
protected:
    struct Client {
        std::string device;
        std::string secret = *skv::Config().getParam(skv::Config::REGISTRATION_KEY);
        std::string player;
    };

    ServerTest() { server.serve(platform); }

    HttpResponse fetch(HttpRequest request) {
        request.url = server.address() + request.url;
        HttpResponse answer;
        platform.http->send(request, [&](const HttpResponse& response) { answer = response; });
        platform.turn();
        return answer;
    }

    HttpResponse post(const Client& client, const std::string& body) {
        return fetch(HttpRequest::post(platform::md5Hex(body + client.secret), "application/json", body));
    }

    json ask(const Client& client, const std::string& action, const json& data = "") {
        const json request = {
            {"action", action}, {"playerID", client.player}, {"deviceID", client.device}, {"data", data}};
        return json::parse(post(client, request.dump()).body);
    }

    std::string status(const Client& client, const std::string& action, const json& data = "") {
        return ask(client, action, data)["status"];
    }

    Client registered(const std::string& device, const std::string& player = {}) {
        Client client{device};
        client.secret = ask(client, "register")["data"]["registered"];
        client.player = player;
        if (!player.empty())
            server.game().vouchFor(player, device, server::GameServer::loginProof(device, client.secret));
        return client;
    }

    // A saved game that the nickname tells apart.
    static std::string saved(const std::string& nickname) { return test::encodedGame(1, nickname); }
    static json game(const std::string& nickname) { return {{"playerState", saved(nickname)}, {"playerInfo", "INFO"}}; }

    HttpResponse social(const std::string& path, const platform::HttpFields& fields) {
        return fetch(HttpRequest::form("social/" + path, fields));
    }

    // The person, with the token of the login.
    std::map<std::string, std::string> logIn(const std::string& name) {
        return json::parse(social("dialog/login", {{"name", name}, {"password", "pw"}, {"button", "ok"}}).body)
            .at("finished")
            .get<std::map<std::string, std::string>>();
    }

    test::TestServer server;
    test::TestPlatform platform;
};

TEST_F(ServerTest, ASecondDeviceOfAPlayerMeetsAConflict) {
    const Client phone = registered("phone", "ann");
    const Client tablet = registered("tablet-2", "ann");
    EXPECT_NE(phone.secret, tablet.secret);
    EXPECT_EQ(status(phone, "get"), "error");
    EXPECT_EQ(status(phone, "partnerConnect", game("AAAA")), "ok");
    EXPECT_EQ(status(tablet, "partnerConnect", game("BBBB")), "conflict");
    EXPECT_EQ(ask(tablet, "get"), (json{{"action", "get"}, {"status", "ok"}, {"data", saved("AAAA")}}));
    EXPECT_EQ(status(tablet, "store", game("CCCC")), "ok");
    EXPECT_EQ(ask(phone, "get")["data"], saved("CCCC"));
    EXPECT_EQ(status({"phone", tablet.secret}, "requests"), "ok");
}

TEST_F(ServerTest, BadRequestsGetAnErrorAndChangeNothing) {
    const Client ann = registered("phone", "ann");
    ASSERT_EQ(status(ann, "store", game("AAAA")), "ok");
    const Client bob = registered("laptop", "bob");
    ASSERT_EQ(status(bob, "store", game("BBBB")), "ok");
    const Client impostor = registered("phone");
    // What a commit writes goes to the log first.
    const auto contents = [&] {
        const platform::Files files(server.path(), {});
        return files.read(platform::Folder::APPLICATION, "server.db").value_or("") +
               files.read(platform::Folder::APPLICATION, "server.db-wal").value_or("");
    };
    const auto before = contents();

    const std::tuple<const char*, Client, const char*, json> cases[] = {
        {"wrong secret", {"phone", "guess", "ann"}, "store", game("EVIL")},
        {"wrong registration key", {"new", "guess"}, "register", ""},
        {"registration key for a closed action", {.device = "phone", .player = "ann"}, "get", ""},
        {"another player's secret", {"phone", bob.secret, "ann"}, "get", ""},
        {"a player nobody vouched for", {"laptop", bob.secret, "ann"}, "partnerConnect", game("EVIL")},
        {"a secret from registering the same id", {"phone", impostor.secret, "ann"}, "get", ""},
        {"unknown action", ann, "erase", ""},
        {"half a store", ann, "store", {{"playerInfo", "EVIL"}, {"playerState", "not Base64"}}},
        {"data of the wrong shape", ann, "friendConfirm", {1, 2}},
        {"unknown code", ann, "friendAdd", "' OR 1 --"},
        {"accepting what was never asked", ann, "friendAccept", "laptop"},
    };
    for (const auto& [name, client, action, data] : cases) EXPECT_EQ(status(client, action, data), "error") << name;
    for (const std::string& body : Texts{"{", "[]", R"({"action":"get"})", std::string(100'000, '[')}) {
        EXPECT_EQ(json::parse(post(ann, body).body)["status"], "error");
    }
    EXPECT_EQ(post(ann, std::string(server::MAX_BODY_BYTES + 1, ' ')).status, 413);
    EXPECT_TRUE(contents() == before);
}

TEST_F(ServerTest, FriendsAreFoundByCodeAskedAndConfirmed) {
    const Client ann = registered("a");
    const Client bob = registered("b");
    const Client cat = registered("c");
    ask(bob, "store", {{"playerInfo", "BOB="}});
    const std::string code = ask(bob, "requests")["data"]["code"];
    EXPECT_EQ(ask({"unregistered"}, "friendInfo", json::array({code, "nobody"}))["data"], (json{{"b", "BOB="}}));
    EXPECT_EQ(status(bob, "friendAdd", code), "error");

    const auto list = [&](const Client& client, const char* name) {
        return ask(client, "requests")["data"][name].get<Texts>();
    };
    for (const Client& asker : {ann, cat, ann}) ask(asker, "friendAdd", code);
    EXPECT_EQ(list(bob, "requests"), (Texts{"a", "c"}));
    EXPECT_EQ(list(cat, "pending"), Texts{"b"});
    ask(bob, "friendAccept", "a");
    ask(bob, "friendReject", "c");
    EXPECT_EQ(list(bob, "requests"), Texts{});
    EXPECT_EQ(list(cat, "pending"), Texts{});
    EXPECT_EQ(list(ann, "accepted"), Texts{"b"});
    ask(ann, "friendConfirm", json::array({"b"}));
    EXPECT_EQ(list(ann, "accepted"), Texts{});
}

TEST_F(ServerTest, AnAcceptedInvitationWaitsForItsSender) {
    auto annLogin = logIn("Ann");
    auto bobLogin = logIn("Bob");
    const std::string ann = annLogin["uid"], bob = bobLogin["uid"];
    const Client annDevice = registered("a", ann);
    const Client bobDevice = registered("b", bob);
    ask(bobDevice, "partnerConnect", game("AAAA"));
    EXPECT_EQ(status(bobDevice, "partnerAccept", ann), "error") << "Ann has invited nobody yet";

    const auto invite = [&] {
        social("dialog/apprequests",
               {{"access_token", annLogin["access_token"]}, {"to", bob}, {"recipient", bob}, {"button", "ok"}});
    };
    invite();
    EXPECT_EQ(status(bobDevice, "partnerAccept", ann), "ok");
    EXPECT_EQ(ask(annDevice, "requests")["data"]["partner"], json::array({bob}));
    EXPECT_EQ(ask(annDevice, "friendInfo", json::array({bob}))["data"], (json{{bob, "INFO"}}));
    ask(annDevice, "partnerConfirm", json::array({bob}));
    EXPECT_EQ(ask(annDevice, "requests")["data"]["partner"], json::array());
    EXPECT_EQ(status(bobDevice, "partnerAccept", ann), "error") << "an invitation is accepted once";

    // The game deletes the invitation while it tells the game server, and either may come first.
    invite();
    const json waiting = json::parse(social("people", {{"access_token", bobLogin["access_token"]}}).body)["requests"];
    social("delete/" + waiting.at(0)["request_id"].get<std::string>(), {{"access_token", bobLogin["access_token"]}});
    EXPECT_EQ(status(bobDevice, "partnerAccept", ann), "ok");
    EXPECT_EQ(ask(annDevice, "requests")["data"]["partner"], json::array({bob}));
}

TEST_F(ServerTest, TheStaticHostServesItsOwnFoldersOnly) {
    const auto get = [&](const std::string& path) { return fetch(HttpRequest::get(path)); };
    EXPECT_TRUE(get("get_current_content_version.php").ok());
    EXPECT_NE(get("/products.csv").body.find("air.com.zentrae.skelvane.diamondpack1,"), std::string::npos);
    const Texts teaser = platform::split(get("/crosspromotion2.php?language=KO_KO").body, "\n");
    ASSERT_GE(teaser.size(), 4u);
    EXPECT_TRUE(get('/' + teaser.front()).body.starts_with("\x89PNG"));

    server.publish("products.csv", "mine");
    EXPECT_EQ(get("products.csv").body, "mine");
    for (const char* path : {"server.db", "..%2fserver.db", "..%2fimages_mobile/SKV72x72.png", ""}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

TEST_F(ServerTest, TheStatisticsHostKeepsWellFormedPackages) {
    const std::string package = std::string(20'000, '+') + "/A==";
    EXPECT_TRUE(fetch(HttpRequest::get("post.php")).ok());
    EXPECT_TRUE(fetch(HttpRequest::form("post.php", {{"data", package}, {"name", "skelvane"}})).ok());
    EXPECT_EQ(fetch(HttpRequest::form("post.php", {{"name", "skelvane"}})).status, 400);
    EXPECT_EQ(server.statistics().packages(), Texts{package});
}

TEST_F(ServerTest, TheSocialNetworkServesEachLoginOnlyWhatIsItsOwn) {
    auto ann = logIn("Ann");
    auto ben = logIn("Ben'; --");
    const std::pair<std::string, std::string> asAnn{"access_token", ann["access_token"]};
    const std::pair<std::string, std::string> asBen{"access_token", ben["access_token"]};
    const auto requestsForBen = [&] { return json::parse(social("people", {asBen}).body)["requests"]; };

    social("dialog/apprequests", {asAnn, {"to", ben["uid"]}, {"recipient", ben["uid"]}, {"button", "ok"}});
    const std::string deletion = "delete/" + requestsForBen().at(0)["request_id"].get<std::string>();
    social(deletion, {asAnn});
    EXPECT_EQ(requestsForBen().size(), 1u);
    social(deletion, {asBen});
    EXPECT_EQ(requestsForBen().size(), 0u);

    social("logout", {asAnn});
    for (const char* path : {"me", "people", "dialog/feed"}) EXPECT_EQ(social(path, {asAnn}).status, 401) << path;
}

}  // namespace
