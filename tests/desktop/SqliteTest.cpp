#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/Sqlite.h"
#include "platform/desktop/TrustedFolder.h"
#include "support/TestPlatform.h"

namespace platform {
namespace {

// A connection runs each statement text again without compiling it again, so nothing of one run may reach the next.
TEST(Sqlite, AStatementRunAgainKeepsNothingOfTheRunBefore) {
    const test::TempFolder folder;
    const auto database = Sqlite().open(folder.path() + "/test.db", SqlMode::READ_WRITE);
    database->execute("CREATE TABLE Pairs (Key TEXT UNIQUE, Value TEXT)");
    const std::string insert = "INSERT INTO Pairs VALUES (?, ?)";
    const std::string select = "SELECT Value FROM Pairs ORDER BY Key";

    database->execute(insert, {std::string("a"), std::string("first")});
    // Fewer values than parameters: the rest are null, not what the last run bound.
    database->execute(insert, {std::string("b")});
    EXPECT_THROW(database->execute(insert, {std::string("a"), std::string("again")}), SqlError);
    database->execute(insert, {std::string("c"), std::string("third")});
    const std::vector<std::vector<SqlValue>> rows = {{std::string("first")}, {SqlValue()}, {std::string("third")}};
    EXPECT_EQ(database->execute(select).rows, rows);

    // Many other statements in between, and the first ones still run.
    for (int table = 0; table < 40; ++table) database->execute("CREATE TABLE T" + std::to_string(table) + " (A)");
    database->execute(insert, {std::string("d"), std::string("fourth")});
    EXPECT_EQ(database->execute(select).rows.size(), 4);
    EXPECT_EQ(database->execute("SELECT count(*) FROM sqlite_schema").rows.at(0).at(0), SqlValue(std::int64_t{42}));
}

// A database opened through a trusted folder's descriptor writes its journal beside it, in the folder that was checked,
// however its path is changed later. One that is a link is opened where it leads only while that is in its folder:
// elsewhere, the database and its journal would be out of the folder.
TEST(Sqlite, ADatabaseKeepsToTheFolderThroughWhichItWasOpened) {
    namespace fs = std::filesystem;
    const test::TempFolder above;
    const std::string path = above.path() + "/folder";
    const TrustedFolder folder(path);
    const auto database = Sqlite().open(folder.inside("test.db"), SqlMode::READ_WRITE);
    database->execute("CREATE TABLE Kept (A)");
    fs::rename(path, above.path() + "/moved");
    // A journal cannot be made at the path, and is not made there.
    fs::create_directories(path + "/test.db-journal");
    database->execute("INSERT INTO Kept VALUES (1)");
    const auto moved = Sqlite().open(above.path() + "/moved/test.db", SqlMode::READ_ONLY);
    EXPECT_EQ(moved->execute("SELECT A FROM Kept").rows, std::vector<std::vector<SqlValue>>{{std::int64_t{1}}});

    fs::create_symlink("test.db", above.path() + "/moved/named.db");
    const auto named = Sqlite().open(above.path() + "/moved/named.db", SqlMode::READ_WRITE);
    EXPECT_EQ(named->execute("SELECT A FROM Kept").rows.size(), 1u);

    const test::TempFolder elsewhere;
    fs::create_symlink(above.path() + "/moved/test.db", elsewhere.path() + "/out.db");
    fs::create_symlink("../moved/test.db", path + "/up.db");
    for (const std::string& link : {elsewhere.path() + "/out.db", path + "/up.db"}) {
        for (const SqlMode mode : {SqlMode::READ_ONLY, SqlMode::READ_WRITE}) {
            EXPECT_THROW(Sqlite().open(link, mode), SqlError) << link;
        }
    }
}

}  // namespace
}  // namespace platform
