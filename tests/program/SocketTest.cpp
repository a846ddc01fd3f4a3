// The real program finds the local server on its owner's socket, with no address given.

#include <gtest/gtest.h>

#include <csignal>

#include "platform/desktop/Sqlite.h"
#include "play/FullShelter.h"
#include "program/Program.h"
#include "support/TestServer.h"

namespace test {
namespace {

// Both the game server's and the statistics host's addresses lead there.
TEST(OnTheSocket, TheGameRegistersAndPostsItsStatisticsWithTheServerItFindsThere) {
    const TempFolder runtime;
    const TestServer server(runtime.path());
    const DataFolder data;
    data.save(fullShelter(2, std::time(nullptr) * SECOND));
    Program program(data, {"GALLIUM_NOOP=1", "XDG_RUNTIME_DIR=" + runtime.path()});

    const auto database = platform::Sqlite().open(server.path() + "/server.db", platform::SqlMode::READ_ONLY);
    const auto first = [&](const std::string& query, const std::vector<platform::SqlValue>& values = {}) {
        const auto rows = database->execute(query, values).rows;
        return rows.empty() ? platform::SqlValue() : rows.at(0).at(0);
    };
    waitFor([&] { return data.has("random.txt") && std::get<std::int64_t>(first("SELECT count(*) FROM Statistics")); },
            "the game to register and post its statistics");
    // The secret that the game keeps, behind its length, is the one that this server gave the device.
    const std::string device = readFile(data.path() + "/device-id");
    const std::string secret = std::get<std::string>(first("SELECT Secret FROM OwnSecrets WHERE Device = ?", {device}));
    EXPECT_EQ(readFile(data.path() + "/random.txt").substr(2), secret);
    EXPECT_EQ(program.end(SIGTERM), 0) << program.log();
}

}  // namespace
}  // namespace test
