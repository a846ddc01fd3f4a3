// Which rows a table that keeps its newest rows keeps, and how one of an older database is taken over.

#include <gtest/gtest.h>

#include "server/Database.h"
#include "server/StatisticsHost.h"
#include "support/TestPlatform.h"

namespace {

struct Case {
    std::string name;
    std::vector<std::size_t> sizes;
    std::int64_t rows;
    std::int64_t bytes;
    // Of the rows added, by their place.
    std::vector<std::size_t> kept;
};

TEST(KeptRows, TheNewestThatFitInBothBoundsStay) {
    const Case cases[] = {
        {"within both", {3, 3, 3}, 5, 100, {0, 1, 2}},
        {"by the count", {1, 1, 1, 1, 1}, 3, 100, {2, 3, 4}},
        {"by the bytes, to the byte", {4, 4, 4}, 10, 8, {1, 2}},
        {"by the bytes, one byte over", {4, 4, 5}, 10, 8, {2}},
        {"a row larger than the bytes alone", {2, 10}, 10, 8, {}},
        {"after a large one has gone", {2, 10, 1, 1}, 10, 8, {2, 3}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const test::TempFolder folder;
        server::Database database(folder.path() + "/kept.db");
        database.createTables({"Kept (Name TEXT NOT NULL, Number INTEGER)"});
        database.countBytes("Kept", {"Name"});
        std::vector<std::string> names;
        for (std::size_t i = 0; i < test.sizes.size(); ++i) {
            names.push_back(std::string(test.sizes[i], static_cast<char>('a' + i)));
            database.transact([&](server::Tables& tables) {
                // Numbers are not counted.
                tables.insertKeepingNewest("Kept", "Name, Number", {names.back(), 1'000'000}, test.rows, test.bytes);
            });
        }
        std::vector<std::string> expected;
        for (const std::size_t place : test.kept) expected.push_back(names[place]);
        database.transact(
            [&](server::Tables& tables) { EXPECT_EQ(tables.texts("SELECT Name FROM Kept ORDER BY rowid"), expected); });
    }
}

TEST(KeptRows, AnOlderDatabaseIsCountedOnceAndKeptFromItsOwnRows) {
    const test::TempFolder folder;
    const std::string path = folder.path() + "/server.db";
    {
        // As the statistics host made its table before it kept the bytes.
        server::Database older(path);
        older.createTables({"Statistics (Game TEXT NOT NULL, Data TEXT NOT NULL, Received INTEGER NOT NULL)"});
        older.transact([](server::Tables& tables) {
            for (const char* data : {"AAAA", "BBBB", "CCCC"})
                tables.run("INSERT INTO Statistics VALUES ('g', ?, 1)", {std::string(data)});
        });
    }
    server::Limits limits;
    limits.keptBytes = 12;
    for (int start = 0; start < 2; ++start) {
        server::Database database(path);
        server::StatisticsHost statistics(database, limits);
        database.transact([](server::Tables& tables) {
            EXPECT_EQ(tables.texts("SELECT format('%d %d', Bytes, BytesBefore) FROM Statistics ORDER BY rowid"),
                      (std::vector<std::string>{"5 0", "5 5", "5 10"}));
        });
    }

    server::Database database(path);
    server::StatisticsHost statistics(database, limits);
    server::Router routes;
    statistics.addRoutes(routes);
    server::Request post{.method = "POST", .path = "/post.php", .body = "name=g&data=DDDD"};
    EXPECT_EQ(routes.answer(post).status, 200);
    EXPECT_EQ(statistics.packages(), (std::vector<std::string>{"CCCC", "DDDD"}));
}

}  // namespace
