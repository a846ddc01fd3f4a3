// The real program finds the local server on its owner's socket, with no address given.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/desktop/Sqlite.h"
#include "play/FullShelter.h"
#include "program/Program.h"
#include "support/TestServer.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;

// A server of another user on the socket. It binds the socket as root and becomes that user before it listens, so
// that he is the peer whom a connection finds. It answers nothing, and keeps every byte that it is sent in a file.
class Impostor {
public:
    Impostor(const std::string& socketPath, const std::string& received) {
        const int kept = open(received.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
        int ready[2];
        if (kept < 0 || pipe(ready) != 0) throw std::runtime_error("no file for the impostor");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
            if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
                setresgid(NOBODY, NOBODY, NOBODY) != 0 || setresuid(NOBODY, NOBODY, NOBODY) != 0 ||
                listen(listener, SOMAXCONN) != 0)
                _exit(1);
            close(ready[1]);
            for (;;) {
                const int connection = accept(listener, nullptr, nullptr);
                // A game that sends a request waits for the answer; what it sent in a second is enough.
                const timeval patience{.tv_sec = 1, .tv_usec = 0};
                setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
                char bytes[4096];
                for (ssize_t got; (got = recv(connection, bytes, sizeof(bytes), 0)) > 0;) {
                    if (write(kept, bytes, got) != got) _exit(1);
                }
                close(connection);
            }
        }
        close(kept);
        close(ready[1]);
        char none = 0;
        const bool listening = read(ready[0], &none, 1) == 0 && waitpid(_pid, nullptr, WNOHANG) == 0;
        close(ready[0]);
        if (!listening) throw std::runtime_error("the impostor does not listen on " + socketPath);
    }
    ~Impostor() {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    Impostor(const Impostor&) = delete;
    Impostor& operator=(const Impostor&) = delete;

private:
    pid_t _pid = -1;
};

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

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

// Another user may make the game's folder first in a runtime folder that everyone may write, or hand the player a
// listening socket of his own: the game sends him nothing, says once why, and plays on as it does without a server.
// Once the player's own server is there, the game registers with it and keeps its save.
TEST(OnTheSocket, TheGameSendsNothingToAnotherUsersServerAndPlaysOnWithItsOwnOnceItIsBack) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can listen as another user";
    struct Case {
        const char* name;
        mode_t runtimeMode;
        uid_t owner;
        mode_t mode;
        const char* says;
    };
    const Case cases[] = {
        {"another user's folder in a shared runtime folder", 01777, NOBODY, 0755, "/skelvane belongs to another user"},
        {"another user's server in the player's own folder", 0700, geteuid(), 0700,
         "the server on {}/skelvane/server.sock runs as another user"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TempFolder runtime;
        const TempFolder kept;
        const std::string folder = runtime.path() + "/skelvane";
        ASSERT_EQ(chmod(runtime.path().c_str(), each.runtimeMode), 0);
        ASSERT_EQ(mkdir(folder.c_str(), each.mode), 0);
        ASSERT_EQ(chown(folder.c_str(), each.owner, static_cast<gid_t>(-1)), 0);
        const DataFolder data;
        data.save(fullShelter(2, std::time(nullptr) * SECOND));
        std::string why = each.says;
        if (const auto at = why.find("{}"); at != std::string::npos)
            why.replace(at, 2, runtime.path());
        else
            why.insert(0, runtime.path());
        const std::string line = "Nothing is sent to the local server, and the game plays without it: " + why;
        const std::string received = kept.path() + "/received";
        {
            const Impostor impostor(folder + "/server.sock", received);
            Program program(data, {"GALLIUM_NOOP=1", "XDG_RUNTIME_DIR=" + runtime.path()});
            waitFor([&] { return count(program.log(), "onIOError") >= 2; }, "the game to find no server");
            EXPECT_EQ(program.end(SIGTERM), 0) << program.log();
            EXPECT_EQ(count(program.log(), line), 1u) << program.log();
        }
        EXPECT_EQ(readFile(received), "");
        EXPECT_FALSE(data.has("random.txt"));
        const auto before = data.saved();
        ASSERT_TRUE(before);

        fs::remove_all(folder);
        const TestServer server(runtime.path());
        Program program(data, {"GALLIUM_NOOP=1", "XDG_RUNTIME_DIR=" + runtime.path()});
        waitFor([&] { return data.has("random.txt"); }, "the game to register with its own server");
        EXPECT_EQ(program.end(SIGTERM), 0) << program.log();
        EXPECT_EQ(count(program.log(), "Nothing is sent"), 0u) << program.log();
        expectPlayedOnceMore(data, *before);
    }
}

}  // namespace
}  // namespace test
