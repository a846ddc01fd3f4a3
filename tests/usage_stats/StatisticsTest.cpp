/*
 * Runs a statistics client on a test platform whose network, clock and files the tests control,
 * and checks what it queues, posts and stores. restart() makes a new client on the same platform,
 * so whatever the new one knows of the old one came through that platform. A test goes online by
 * giving post.php an answer and restarting; without that, packages stay in the queue until
 * storeStatsQueue() puts them in the database. Posts are read back from the recorded requests, and
 * stored packages through a connection of the fixture's own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/Sql.h"
#include "support/LogCapture.h"
#include "support/TestHttp.h"
#include "support/TestPlatform.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "utils/Base64.h"

using namespace skv;
using nlohmann::json;
using test::SECOND;

namespace {

struct Statistics : testing::Test {
    void SetUp() override { restart(); }

    void restart() {
        // The new client is constructed before the assignment lets go of the old one, so for a
        // moment both exist over the same database.
        client = makeRef<MobileStatisticsManager>(
            platform, "http://127.0.0.1:8735/post.php",
            EventStatisticParameters{"AP", "IC", 35, 35, "player", "skelvane", "session"});
        wait(0);
    }
    // The answer has to be in place before the restart, so that the new client can find it from
    // its first turn on.
    void goOnline() {
        http.answer("post.php", "ok");
        restart();
    }
    // Time passes in steps of 100, so other amounts are rounded up: 250 takes three steps and
    // passes 300. The four turns at the end run for zero too, and let work that needs several
    // turns settle.
    void wait(test::Millis time) {
        for (; time > 0; time -= 100) platform.turn(100);
        for (int turn = 0; turn < 4; ++turn) platform.turn();
    }
    // n counts up from 1 in the order of sending, so the highest n marks the newest event.
    void sendActions(int amount, bool important) {
        for (int i = 1; i <= amount; ++i) client->sendActionStatistics("act", {{"n", i}}, important);
    }
    // The packages posted so far.
    std::vector<json> posted() const {
        std::vector<json> packages;
        for (const auto& request : http.requests) {
            if (request.method != "POST") continue;
            EXPECT_TRUE(request.body.ends_with("&name=skelvane"));
            // Takes what lies between a five-character prefix and the first '&'. With the '&' at
            // 8, three characters are taken from position 5. The value is URL-encoded, so it holds
            // no '&' of its own.
            std::string data = request.body.substr(5, request.body.find('&') - 5);
            // These are the characters of Base64 that URL encoding changes. Searching for the
            // output of urlEncode itself keeps the match right whichever case its hex digits have.
            for (const char* c : {"+", "/", "="})
                data = platform::join(platform::split(data, platform::urlEncode(c)), c);
            packages.push_back(json::parse(Base64::decode(data)));
        }
        return packages;
    }
    platform::SqlResult sql(const std::string& statement) {
        const auto path = platform.files->path(platform::Folder::STORAGE, "statistics.db");
        return platform.sql->open(*path, platform::SqlMode::READ_WRITE)->execute(statement);
    }
    std::size_t storedPackages() { return sql("SELECT * FROM Statistics").rows.size(); }

    test::TestPlatform platform;
    // Must stay below platform, which it refers into, as members are initialized in order. The
    // client comes last and so is released first, while its platform still exists.
    test::TestHttp& http = platform.testHttp();
    Ref<MobileStatisticsManager> client;
};

TEST_F(Statistics, EventsTravelInTheirFormWithTheIdentityOfTheirMoment) {
    const auto newest = [&](bool important) { return json::parse(client->waiting(important).back().json()); };
    EXPECT_EQ(newest(true)["properties"], R"({"register": 1, "from": null})"_json);

    client->sendPaymentStatistics("it's \"big\"", 1, "diamonds", 5, 0, {{"cost", 4.99}});
    // Changed after the payment was queued, which must still carry the session of its own moment.
    client->parameters().session_id = "later";
    EXPECT_EQ(newest(true), R"({"event": "pre_payment", "partner_code": "AP", "portal_code": "IC", "game_id": 35,
        "instance_id": 35, "timestamp": 1772445600, "session_id": "session", "partner_player_id": "player",
        "properties": {"packages": [{"package": "it's \"big\"", "amount": 1}], "amount": 5, "currency": "diamonds",
        "test": 0}, "additional": {"cost": 4.99}})"_json);

    // The sign moves into a field of its own: -25 becomes amount 25 with direction 0.
    client->sendResourceStatistic("gold", "store", -25);
    EXPECT_EQ(newest(false)["properties"], R"({"type": "gold", "source": "store", "amount": 25, "direction": 0})"_json);
    EXPECT_EQ(newest(false)["additional"], json::object());

    platform.virtualClock().utcOffset = 2 * test::HOUR;
    client->sendUserDataStatistics({.systemInfo = "iPad3,4,x"});
    // Counted in minutes with the sign turned round: two hours ahead of UTC gives -120.
    EXPECT_EQ(newest(false)["properties"]["time_zone"], -120);
    // Only the first comma is replaced; the second stays.
    EXPECT_EQ(newest(false)["properties"]["systemInfo"], "iPad3-4,x");

    restart();
    EXPECT_EQ(newest(true)["properties"]["register"], 0);
}

TEST_F(Statistics, LeaveNewestFirstInPackagesOfSixteenOnePostAtATime) {
    goOnline();
    wait(SECOND);
    http.requests.clear();
    http.forgetAnswers();
    // Answers are held back until release(), so a second post sent too early would show up in the
    // count below.
    http.holding = true;
    sendActions(20, true);

    wait(3 * SECOND);
    ASSERT_EQ(posted().size(), 1U);
    http.release(platform::HttpResponse::withStatus(200, ""));
    wait(0);

    const auto packages = posted();
    ASSERT_EQ(packages.size(), 2U);
    // The 20 actions split into 16 and 4: n = 20 to 5 go out first, and n = 4 to 1 follow once the
    // first post is answered.
    EXPECT_EQ(packages[0].size(), 16U);
    EXPECT_EQ(packages[0][0]["additional"]["n"], 20);
    EXPECT_EQ(packages[1].back()["additional"]["n"], 1);
}

TEST_F(Statistics, AFailedPostIsRepeatedOnceATick) {
    goOnline();
    http.answer("post.php", "", 500);
    wait(5 * SECOND);
    EXPECT_EQ(posted().size(), 5U);
    // The first and the last try carry the same package, so a failure neither drops it nor lets
    // another overtake it.
    EXPECT_EQ(posted().front(), posted().back());
}

TEST_F(Statistics, ALateAnswerDropsNoPackageThatWasNotPosted) {
    goOnline();
    http.forgetAnswers();
    http.holding = true;
    wait(SECOND);
    // The queue is stored while a post is still unanswered, and a new action joins after that. The
    // answer confirms only what was posted, so the action must still go out, as the last package.
    client->storeStatsQueue();
    sendActions(1, false);
    wait(SECOND);

    http.release(platform::HttpResponse::withStatus(200, ""));
    wait(0);
    EXPECT_EQ(posted().back()[0]["properties"]["type"], "act");
}

TEST_F(Statistics, WaitAcrossARestartAndArePrunedByAge) {
    sendActions(39, false);
    client->storeStatsQueue();
    EXPECT_EQ(storedPackages(), 4U) << "the login, and 16 + 16 + 8 with the online status";
    EXPECT_TRUE(posted().empty());

    // Nine days leave all four rows. After 101 days in all, the three unimportant ones are gone.
    platform.virtualClock().advance(9 * test::DAY);
    restart();
    EXPECT_EQ(storedPackages(), 4U);
    platform.virtualClock().advance(92 * test::DAY);
    restart();
    EXPECT_EQ(storedPackages(), 1U) << "an important package goes only from a full table";

    goOnline();
    wait(5 * SECOND);
    // The package posted last is the stored one from the first start, the only login with register
    // 1.
    EXPECT_EQ(posted().back()[0]["properties"]["register"], 1);
    EXPECT_EQ(storedPackages(), 0U);

    // Fills the table with 5001 important rows, of which only the first has a late time; the
    // others have 0. So many rows make important ones go by age too, and just that first row is
    // left.
    sql("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 5001) "
        "INSERT INTO Statistics SELECT 'important', i, iif(i = 1, 1e12, 0) FROM n");
    restart();
    EXPECT_EQ(storedPackages(), 1U);
}

// Another program that reads the file for longer than the wait lets the packages in but not the commit. What was not
// kept waits, and the next try stores every event once.
TEST_F(Statistics, PackagesThatCouldNotBeStoredWaitForTheNextTry) {
    sendActions(20, false);
    const auto path = platform.files->path(platform::Folder::STORAGE, "statistics.db");
    const auto reader = platform.sql->open(*path, platform::SqlMode::READ_ONLY);
    reader->execute("BEGIN");
    // BEGIN alone takes no lock in SQLite. It is this read that takes the shared lock, which then
    // blocks the writer's commit.
    reader->execute("SELECT COUNT(*) FROM Statistics");
    {
        const test::LogCapture log;
        client->storeStatsQueue();
        EXPECT_TRUE(log.hasError("locked"));
    }
    reader->execute("COMMIT");
    EXPECT_EQ(storedPackages(), 0U);

    client->storeStatsQueue();
    std::vector<int> actions;
    int logins = 0;
    for (const auto& row : sql("SELECT Data FROM Statistics").rows) {
        for (const json& event : json::parse(Base64::decode(std::get<std::string>(row[0])))) {
            if (event.value("event", "") == StatisticsEnum::LOGIN_ACTION) ++logins;
            if (event["additional"].contains("n")) actions.push_back(event["additional"]["n"]);
        }
    }
    // Sorting makes the order in the packages irrelevant, while a lost or doubled action would
    // still make the lists differ.
    std::ranges::sort(actions);
    std::vector<int> eachOnce(20);
    std::iota(eachOnce.begin(), eachOnce.end(), 1);
    EXPECT_EQ(actions, eachOnce);
    EXPECT_EQ(logins, 1);
}

// A row that holds no package, as a damaged file may, is left where it is; the packages stored with it still go out.
TEST_F(Statistics, AStoredRowThatHoldsNoPackageIsPassedOver) {
    sendActions(1, false);
    client->storeStatsQueue();
    // The late time keeps the row from being pruned by age, so it is still there when the stored
    // packages are replayed.
    sql("INSERT INTO Statistics VALUES ('unimportant', NULL, 1e12)");
    goOnline();
    wait(30 * SECOND);
    EXPECT_EQ(storedPackages(), 1U);
    const auto packagesPosted = posted();
    EXPECT_TRUE(std::ranges::any_of(packagesPosted, [](const json& package) {
        return package[0]["properties"].value("type", "") == "act";
    })) << "the stored action was replayed";
}

}  // namespace
