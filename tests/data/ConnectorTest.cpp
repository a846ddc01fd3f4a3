/*
 * Drives the connector through a whole Device whose network records requests and, while holding is
 * set, keeps them until a test releases a reply. The tests follow the secret from registration to
 * the signature in the URL, its loss and replacement, the order of waiting requests and the
 * handling of bad replies. startRegistered() is the usual beginning: it leaves a device with a
 * secret and an empty list of requests.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "Device.h"
#include "platform/Digest.h"
#include "support/LogCapture.h"

using namespace skv;
using platform::HttpFailure;
using platform::HttpResponse;
using test::Device;
using Texts = std::vector<std::string>;

namespace {

// Gives the actions in the order they were sent, so a test can compare the order without the rest
// of each body.
Texts actionsSent(const Device& device) {
    Texts actions;
    for (const auto& request : device.network().requests) actions.push_back(ReplyData::parse(request.body)["action"]);
    return actions;
}

// Settling after the release lets the reply be handled and any request it leads to go out before
// the test looks.
void reply(Device& device, const std::string& body) {
    device.network().release(HttpResponse::withStatus(200, body));
    device.settle();
}

// Holding is set before start(), so that the registration waits for the reply given here. Clearing
// the list afterwards makes index 0 the test's own first request.
void startRegistered(Device& device) {
    device.network().holding = true;
    device.start();
    reply(device, R"({"action":"register","status":"ok","data":{"registered":"secret"}})");
    device.network().requests.clear();
}

TEST(Connector, SignsWithTheSecretThatRegistrationBrought) {
    Device device;
    startRegistered(device);
    // The file holds the length in two bytes, high byte first, then the secret: 2 + 6 = 8 bytes.
    // The size is passed because the text begins with a zero byte, which would otherwise end it.
    EXPECT_EQ(device.stored("random.txt"), std::string("\0\6secret", 8));
    EXPECT_EQ(std::filesystem::status(device.storedPath("random.txt")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A second run on the same storage has to read the secret back from its file. The first
    // request is then the store, not another registration.
    device.start();
    device.http().connectedWithPartner = true;
    device.http().store("STATE", "INFO");
    const auto& request = device.network().requests.at(0);
    // The signature covers the exact bytes of the body, so the order of its keys is compared too.
    EXPECT_EQ(
        request.body,
        R"({"action":"store","playerID":"","deviceID":"device-a","version":"130.48.08","data":{"playerInfo":"INFO"},)"
        R"("deviceInfo":{"system":"Desktop","size":"640x960"}})");
    // The URL is the address followed by the MD5 of the body and the secret joined together; the
    // secret itself is not sent.
    EXPECT_EQ(request.url,
              *skv::Config().getParam(skv::Config::SERVER_ADDRESS) + platform::md5Hex(request.body + "secret"));
}

TEST(Connector, WithoutAWholeSecretItRegistersAndOnlyLooksUpFriends) {
    // The three files are empty, give a length of 0, or promise 6 bytes and hold only 3.
    for (const std::string& file : {std::string(), std::string("\0\0", 2), std::string("\0\6sec", 5)}) {
        Device device;
        device.platform.files->write("random.txt", file);
        device.start();
        // Neither this save nor friendRequests() sends anything without a secret; only the friend
        // look-up does.
        device.saves().save(device.game());
        device.http().friendRequests();
        device.http().getFriendInfo({});
        device.settle();
        EXPECT_EQ(actionsSent(device), (Texts{"register", "friendInfo"}));
    }
}

// Its file gives the length two bytes, so a longer secret could only be stored cut short.
TEST(Connector, ASecretTooLongForItsFileIsNotTaken) {
    Device device;
    device.network().holding = true;
    device.start();
    // 0x10000 is 65536, one more than two bytes can express.
    reply(device,
          R"({"action":"register","status":"ok","data":{"registered":")" + std::string(0x10000, 's') + R"("}})");
    EXPECT_FALSE(std::filesystem::exists(device.storedPath("random.txt")));
    device.network().requests.clear();
    // With the secret not taken, the device still counts as unregistered, and nothing goes out.
    device.http().friendRequests();
    EXPECT_TRUE(device.network().requests.empty());
}

// The server may have put out a device that went unused for long. Only that answer, to a request signed with the
// device's secret, brings a new registration, and a refused one does not bring another.
TEST(Connector, ASecretThatTheServerNoLongerKnowsIsReplacedByANewRegistration) {
    const std::string wrong = R"({"action":"requests","status":"error","data":"the signature is wrong"})";
    // The last case carries the same words with the status ok, so the text alone must not bring a
    // registration.
    const std::tuple<std::string, std::string, Texts> cases[] = {
        {"a wrong signature", wrong, {"requests", "register"}},
        {"another refusal",
         R"({"action":"requests","status":"error","data":"no such request is waiting"})",
         {"requests"}},
        {"an answer", R"({"action":"requests","status":"ok","data":"the signature is wrong"})", {"requests"}},
    };
    for (const auto& [name, answer, sent] : cases) {
        SCOPED_TRACE(name);
        Device device;
        startRegistered(device);
        device.http().friendRequests();
        reply(device, answer);
        EXPECT_EQ(actionsSent(device), sent);
    }

    Device device;
    startRegistered(device);
    device.http().friendRequests();
    reply(device, wrong);
    // The old secret is the one just refused, so the new registration is signed with the key from
    // the configuration instead.
    const std::string key = *device.context->getConfigParam(Config::REGISTRATION_KEY);
    const auto& registration = device.network().requests.back();
    EXPECT_EQ(registration.url,
              *skv::Config().getParam(skv::Config::SERVER_ADDRESS) + platform::md5Hex(registration.body + key));
    reply(device, R"({"action":"register","status":"ok","data":{"registered":"fresh"}})");
    EXPECT_EQ(device.stored("random.txt"), std::string("\0\5fresh", 7));
    device.network().requests.clear();
    // The fresh secret must replace the old one in the running connector as well as in the file.
    device.http().friendRequests();
    const auto& request = device.network().requests.at(0);
    EXPECT_EQ(request.url,
              *skv::Config().getParam(skv::Config::SERVER_ADDRESS) + platform::md5Hex(request.body + "fresh"));

    // Refused too, the registration is not sent again on its own, and until one is answered only look-ups go out.
    Device refused;
    startRegistered(refused);
    refused.http().friendRequests();
    reply(refused, wrong);
    reply(refused, R"({"action":"register","status":"error","data":"the signature is wrong"})");
    refused.http().friendRequests();
    refused.http().getFriendInfo({"friend"});
    reply(refused, R"({"action":"friendInfo","status":"error","data":"the signature is wrong"})");
    EXPECT_EQ(actionsSent(refused), (Texts{"requests", "register", "friendInfo"}));
}

// The first request is already under way when the others are asked for, so it stays first. The
// rest wait and leave from the newest back: reject, accept, add. load() adds no request here.
TEST(Connector, WaitingRequestsGoOutNewestFirst) {
    Device device;
    startRegistered(device);
    device.http().friendRequests();
    device.http().addFriend("CODE");
    device.http().load();
    device.http().friendAccept("a");
    device.http().friendReject("b");
    while (device.network().held() == 1) reply(device, "{}");
    EXPECT_EQ(actionsSent(device), (Texts{"requests", "friendReject", "friendAccept", "friendAdd"}));
}

TEST(Connector, NoReplyStopsTheQueueOrReachesTheLog) {
    // Each case gives a reply, the events it must raise and whether the device then counts as
    // connected. A status of 500 raises an error but still proves a connection. The long run of
    // brackets would nest deeply enough to exhaust a parser that recursed without a limit.
    const std::tuple<HttpResponse, Texts, bool> cases[] = {
        {{.failure = HttpFailure::IO}, {"CONNECTION_ERROR"}, false},
        {{.failure = HttpFailure::SECURITY}, {}, false},
        {HttpResponse::withStatus(500, "private"), {"CONNECTION_ERROR"}, true},
        {HttpResponse::withStatus(200, "<p>private"), {}, true},
        {HttpResponse::withStatus(200, R"(["private"])"), {}, true},
        {HttpResponse::withStatus(200, std::string(100'000, '[')), {}, true},
        {HttpResponse::withStatus(200, R"({"action":"get","status":"ok","data":"private"})"), {"DATA_LOADED"}, true},
        {HttpResponse::withStatus(200, R"({"action":7,"status":[]})"), {"DATA_LOADED"}, true},
    };
    for (const auto& [response, expected, connected] : cases) {
        Device device;
        startRegistered(device);
        // Capture starts after registration, so only what the bad reply causes is examined.
        const test::LogCapture log;
        const auto events = test::recordEvents(device.http(), {SkelEvents::DATA_LOADED, SkelEvents::CONNECTION_ERROR});
        device.saves().loadOnline();
        device.http().friendRequests();
        device.http().friendRequests();
        device.network().release(response);
        device.settle();

        EXPECT_EQ(events->types, expected);
        // One request is under way and two wait. After the reply exactly one more leaves, because
        // holding keeps that one unanswered.
        EXPECT_EQ(device.network().requests.size(), 2u);
        EXPECT_FALSE(device.saves().loadedPlayerState());
        EXPECT_FALSE(log.hasLine("private"));
        EXPECT_EQ(log.errors, Texts{});
        for (const bool tutorial : {true, false}) {
            device.context->tutorial = tutorial;
            EXPECT_EQ(device.http().checkForConnection(), connected);
        }
        // Without a connection, the two calls with the tutorial on and off show one prompt between
        // them.
        EXPECT_EQ(device.prompts->shown.size(), connected ? 0u : 1u);
    }
}

}  // namespace
