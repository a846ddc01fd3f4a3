#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Device.h"
#include "support/ThreadClock.h"

using namespace skv;
using platform::HttpResponse;
using test::Device;

namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += concat(i ? "," : "", piece);
    return text;
}

// A reply that costs little to send and was dear to read, on the main thread, where nothing else can happen meanwhile:
// it is refused as soon as it holds more than the reader takes, and the requests that wait behind it go on.
TEST(Replies, AFloodOfEmptyObjectsIsRefusedAtOnceAndTheGameGoesOn) {
    using Clock = test::ThreadClock;
    // Read by the square of its length, it took minutes under the sanitizers.
    constexpr auto GENEROUS = std::chrono::seconds(10);
    const std::string flood = R"({"action":"register","status":"ok","data":{"registered":"secret","more":[)" +
                              repeated("{}", 150'000) + "]}}";
    Device device;
    device.network().holding = true;
    device.start();
    device.http().getFriendInfo({"friend-device"});
    const auto events = test::recordEvents(device.http(), {SkelEvents::DATA_LOADED});

    const Clock::time_point start = Clock::now();
    device.network().release(HttpResponse::withStatus(200, flood));
    device.settle();
    std::cout << "a reply of " << flood.size() << " bytes took " << std::chrono::duration<double>(Clock::now() - start)
              << '\n';
    EXPECT_LT(Clock::now() - start, GENEROUS);
    EXPECT_FALSE(std::filesystem::exists(device.storedPath("random.txt")));

    // The look-up that waited goes out and is answered.
    ASSERT_EQ(device.network().held(), 1);
    EXPECT_EQ(ReplyData::parse(device.network().requests.back().body)["action"], "friendInfo");
    device.network().release(HttpResponse::withStatus(200, R"({"action":"friendInfo","status":"ok","data":{}})"));
    device.settle();
    EXPECT_EQ(events->types, std::vector<std::string>{"DATA_LOADED"});

    // The next start registers again, and keeps the secret of a sound reply.
    device.start();
    device.network().release(
        HttpResponse::withStatus(200, R"({"action":"register","status":"ok","data":{"registered":"secret"}})"));
    device.settle();
    EXPECT_EQ(device.stored("random.txt"), std::string("\0\6secret", 8));
}

}  // namespace
