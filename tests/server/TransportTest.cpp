// Who reaches the server: its owner on a socket in a folder of his own, and on a TCP port only requests that name the
// port as their own site.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "ServerProcess.h"
#include "context/Config.h"
#include "platform/Digest.h"
#include "platform/Text.h"
#include "platform/desktop/LocalServer.h"
#include "support/UserTables.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string serverProgram() {
    const char* program = std::getenv("SKELVANE_TEST_SERVER");
    return program && *program ? program : SKELVANE_SERVER_PROGRAM;
}

// How long the server may take to notice what has happened to its socket: many of its looks at it.
constexpr auto NOTICED = std::chrono::seconds(30);

// The server's program started, without a port unless the options ask for one, with a runtime folder of the test's
// choosing or none. It ends with the test; what it said first is kept, and what it says later can be waited for.
class Started : private TempFolder {
public:
    // It sees the tables given in place of the machine's.
    explicit Started(const std::optional<std::string>& runtimeFolder, std::string dataFolder = {},
                     const UserTables* tables = nullptr, std::vector<std::string> options = {})
        : _data(dataFolder.empty() ? path() : std::move(dataFolder)) {
        std::vector<std::string> words = {serverProgram(), "--data-dir", _data};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(output[1], STDOUT_FILENO);
            dup2(output[1], STDERR_FILENO);
            close(output[0]);
            runtimeFolder ? setenv("XDG_RUNTIME_DIR", runtimeFolder->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
            if (tables && !tables->enter()) _exit(127);
            execv(arguments[0], arguments.data());
            _exit(127);
        }
        close(output[1]);
        _output = output[0];
        // The first line says where it listens, or why it does not.
        char c = 0;
        while (read(_output, &c, 1) == 1 && c != '\n') _said += c;
    }

    ~Started() {
        end();
        close(_output);
    }

    // Whether it says a line that holds the text before the bound, passing over the lines before it.
    bool says(const std::string& text) {
        const auto until = std::chrono::steady_clock::now() + NOTICED;
        std::string line;
        for (char c = 0;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd ready{_output, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0 || read(_output, &c, 1) != 1)
                return false;
            if (c != '\n') {
                line += c;
            } else if (line.find(text) != std::string::npos) {
                return true;
            } else {
                line.clear();
            }
        }
    }

    const std::string& said() const { return _said; }
    const std::string& dataFolder() const { return _data; }
    pid_t pid() const { return _pid; }

    // Answers the wait status, which for a server that still ran is a clean exit.
    int end(int signal = SIGTERM) {
        if (_pid <= 0) return _status;
        kill(_pid, signal);
        waitpid(_pid, &_status, 0);
        _pid = -1;
        return _status;
    }

    // Whether it ends by itself, with a failure. One that is still there after a while is ended.
    bool refused() {
        constexpr auto WAIT = std::chrono::seconds(20);
        for (const auto until = std::chrono::steady_clock::now() + WAIT; _pid > 0;) {
            if (waitpid(_pid, &_status, WNOHANG) == _pid)
                _pid = -1;
            else if (std::chrono::steady_clock::now() > until)
                end();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return WIFEXITED(_status) && WEXITSTATUS(_status) != 0;
    }

private:
    std::string _data;
    int _output = -1;
    pid_t _pid = -1;
    int _status = 0;
    std::string _said;
};

sockaddr_un addressOf(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    return address;
}

// One request on the socket, and everything that comes back.
std::string askOnSocket(const std::string& socketPath, const std::string& request) {
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(socketPath);
    std::string answer;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        send(connection, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[4096];
        for (ssize_t got; (got = recv(connection, bytes, sizeof(bytes), 0)) > 0;) answer.append(bytes, got);
    }
    close(connection);
    return answer;
}

// A socket that listens at the path, and never answers.
int listenAt(const std::string& socketPath) {
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(socketPath);
    if (bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(listening, 1) != 0)
        throw std::runtime_error("cannot listen at " + socketPath);
    return listening;
}

// All zeros when nothing is there.
struct stat fileAt(const std::string& path) {
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0) found = {};
    return found;
}

std::string registration(const std::string& device) {
    return Json{{"action", "register"},
                {"playerID", ""},
                {"deviceID", device},
                {"version", "130.48.08"},
                {"data", {{"random", "1"}}}}
        .dump();
}

std::string signedTarget(const std::string& body) {
    return "/" + platform::md5Hex(body + *skv::Config().getParam(skv::Config::REGISTRATION_KEY));
}

std::string post(const std::string& target, const std::string& headers, const std::string& body) {
    return platform::concat("POST ", target, " HTTP/1.1\r\n", headers,
                            "Content-Type: text/plain\r\nContent-Length: ", body.size(), "\r\n\r\n", body);
}

std::string statusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

// The inodes of the sockets that the process holds, from its descriptors.
std::set<std::string> socketsOf(pid_t pid) {
    std::set<std::string> inodes;
    for (const auto& entry : fs::directory_iterator(platform::concat("/proc/", pid, "/fd"))) {
        std::error_code gone;
        const std::string target = fs::read_symlink(entry, gone);
        if (target.starts_with("socket:[")) inodes.insert(target.substr(8, target.size() - 9));
    }
    return inodes;
}

// The inodes listed in one of the process's network tables, which have the inode in the given column.
std::set<std::string> inodesIn(pid_t pid, const std::string& table, std::size_t column) {
    std::ifstream file(platform::concat("/proc/", pid, "/net/", table));
    std::set<std::string> inodes;
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
        if (fields.size() > column) inodes.insert(fields[column]);
    }
    return inodes;
}

TEST(Transport, WithoutAPortItListensOnTheOwnersSocketAndNoTcpPort) {
    const TempFolder runtime;
    struct Case {
        const char* name;
        bool hasRuntimeFolder;
    };
    for (const Case& each : {Case{"in the runtime folder", true}, Case{"in the data folder without one", false}}) {
        SCOPED_TRACE(each.name);
        const TempFolder data;
        Started server(each.hasRuntimeFolder ? std::optional(runtime.path()) : std::nullopt, data.path());
        const std::string socketPath =
            each.hasRuntimeFolder ? runtime.path() + "/skelvane/server.sock" : data.path() + "/run/server.sock";
        ASSERT_EQ(server.said(), "Listening on " + socketPath);

        struct stat folder {};
        ASSERT_EQ(lstat(fs::path(socketPath).parent_path().c_str(), &folder), 0);
        EXPECT_TRUE(S_ISDIR(folder.st_mode));
        EXPECT_EQ(folder.st_mode & 07777, 0700u);

        const std::string body = registration("0123456789abcdef0123456789abcdef");
        const std::string answer = askOnSocket(socketPath, post(signedTarget(body), "Host: localhost\r\n", body));
        EXPECT_EQ(statusLine(answer), "HTTP/1.1 200 OK");
        EXPECT_NE(answer.find("registered"), std::string::npos) << answer;

        // Of the sockets that it holds, none is in the tables of TCP, and one is the socket at the path.
        const std::set<std::string> held = socketsOf(server.pid());
        ASSERT_FALSE(held.empty());
        for (const std::string table : {"tcp", "tcp6"}) {
            for (const std::string& inode : inodesIn(server.pid(), table, 9)) EXPECT_FALSE(held.contains(inode));
        }
        // It is bound through the descriptor of the folder that it checked, which is the folder of the path.
        std::ifstream unixTable(platform::concat("/proc/", server.pid(), "/net/unix"));
        const std::string throughFolder = "/proc/self/fd/";
        int listening = 0;
        for (std::string line; std::getline(unixTable, line);) {
            std::istringstream words(line);
            std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
            if (fields.size() != 8 || !held.contains(fields[6]) || !fields[7].starts_with(throughFolder)) continue;
            const fs::path bound = fields[7].substr(throughFolder.size());
            const fs::path folder =
                fs::read_symlink(platform::concat("/proc/", server.pid(), "/fd/", bound.parent_path().string()));
            if (folder / bound.filename() == socketPath) ++listening;
        }
        EXPECT_EQ(listening, 1);
        EXPECT_EQ(server.end(), 0);
        EXPECT_FALSE(fs::exists(socketPath));
    }
}

// The game applies the same rule before it connects.
TEST(Transport, ItRefusesAFolderThatIsNotItsOwnersAlone) {
    const TempFolder runtime;
    const std::string folder = runtime.path() + "/skelvane";
    struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;
        const char* says;
        bool isLink = false;
        mode_t runtimeMode = 0700;
    };
    std::vector<Case> cases = {
        {"others may enter", 0701, geteuid(), "may be entered by others"},
        {"its group may enter", 0710, geteuid(), "may be entered by others"},
        {"its group may read", 0750, geteuid(), "may be entered by others"},
        {"anyone may write", 0777, geteuid(), "may be entered by others"},
        {"a link to a folder of its own", 0700, geteuid(), "is a link", true},
    };
    // Only root can give the folder to somebody else.
    constexpr uid_t NOBODY = 65534;
    if (geteuid() == 0) {
        cases.push_back({"another user owns it", 0700, NOBODY, "belongs to another user"});
        cases.push_back({"another user made it first in a shared runtime folder", 0755, NOBODY,
                         "belongs to another user", false, 01777});
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_EQ(chmod(runtime.path().c_str(), each.runtimeMode), 0);
        const std::string real = each.isLink ? runtime.path() + "/own" : folder;
        fs::create_directory(real);
        if (each.isLink) fs::create_directory_symlink(real, folder);
        ASSERT_EQ(chmod(real.c_str(), each.mode), 0);
        ASSERT_EQ(chown(real.c_str(), each.owner, static_cast<gid_t>(-1)), 0);
        Started server(runtime.path());
        EXPECT_TRUE(server.refused());
        EXPECT_TRUE(server.said().starts_with(platform::concat("skelvane-server: ", folder, ' ', each.says)))
            << server.said();
        EXPECT_FALSE(fs::exists(real + "/server.sock"));
        struct stat left {};
        ASSERT_EQ(lstat(real.c_str(), &left), 0);
        EXPECT_EQ(left.st_mode & 07777, each.mode);
        fs::remove_all(folder);
        fs::remove_all(real);
    }
}

// Whoever may write in the data folder could put his own database, or his own socket's folder, in place of the
// server's. A folder that the server makes is its owner's alone.
TEST(Transport, ItRefusesADataFolderThatOthersMayChange) {
    const TempFolder runtime;
    constexpr uid_t NOBODY = 65534;
    struct Case {
        const char* name;
        const char* place;  // in the data folder, or "" for the folder itself
        bool isFolder;
        mode_t mode;
        uid_t owner;
        const char* says;  // or nothing for a place that the server takes
        bool isLink = false;
        gid_t group = static_cast<gid_t>(-1);
    };
    std::vector<Case> cases = {
        {"a folder that others may read", "", true, 0755, geteuid(), nullptr},
        {"a folder that anyone may write", "", true, 0777, geteuid(), "may be written by others than its owner"},
        {"a link to a folder of its own", "", true, 0700, geteuid(), "is a link", true},
        {"a database that others may write", "/server.db", false, 0606, geteuid(),
         "may be written by others than its owner"},
        {"a database that is a link", "/server.db", false, 0600, geteuid(), "is a link", true},
    };
    if (geteuid() == 0) {
        // Nobody's own group.
        constexpr gid_t NOBODYS_GROUP = 65534;
        cases.push_back({"a folder of another user", "", true, 0755, NOBODY, "belongs to another user"});
        cases.push_back(
            {"a database log of another user", "/server.db-wal", false, 0600, NOBODY, "belongs to another user"});
        // Rolled into the database as it opens, before it takes to its log.
        cases.push_back({"a database journal of another user", "/server.db-journal", false, 0600, NOBODY,
                         "belongs to another user"});
        cases.push_back({"a folder that another user's group may write", "", true, 0770, geteuid(),
                         "may be written by others than its owner", false, NOBODYS_GROUP});
        cases.push_back({"a run folder that another user's group may write", "/run", true, 0730, geteuid(),
                         "may be written by others than its owner", false, NOBODYS_GROUP});
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TempFolder parent;
        const std::string data = parent.path() + "/data";
        const std::string place = data + each.place;
        const std::string real = each.isLink ? parent.path() + "/own" : place;
        if (*each.place) fs::create_directory(data);
        if (each.isFolder)
            fs::create_directory(real);
        else
            writeFile(real, "");
        if (each.isLink) fs::create_symlink(real, place);
        ASSERT_EQ(chown(real.c_str(), each.owner, each.group), 0);
        ASSERT_EQ(chmod(real.c_str(), each.mode), 0);
        Started server(runtime.path(), data);
        if (!each.says) {
            EXPECT_EQ(server.said(), "Listening on " + runtime.path() + "/skelvane/server.sock");
            continue;
        }
        EXPECT_TRUE(server.refused());
        EXPECT_EQ(WEXITSTATUS(server.end()), 1);
        EXPECT_EQ(server.said(), platform::concat("skelvane-server: ", place, ' ', each.says));
        EXPECT_TRUE(fs::is_empty(real)) << "the server wrote there";
    }

    const TempFolder parent;
    const std::string made = parent.path() + "/a/data";
    Started server(runtime.path(), made);
    ASSERT_EQ(server.said(), "Listening on " + runtime.path() + "/skelvane/server.sock");
    for (const std::string& folder : {parent.path() + "/a", made}) {
        struct stat found {};
        ASSERT_EQ(lstat(folder.c_str(), &found), 0);
        EXPECT_EQ(found.st_mode & 07777, 0700u) << folder;
    }
}

// As on many desktops, the folder above the data folder and the data folder itself may be written by the player's
// own group, and so by nobody else: the server keeps its database there.
TEST(Transport, ADataFolderThatOnlyThePlayersOwnGroupMayWriteIsHis) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the server tables of its own";
    const UserTables tables("root:x:0:0::/root:/bin/sh\n", "root:x:0:\n");
    const TempFolder runtime;
    const TempFolder parent;
    const std::string data = parent.path() + "/data";
    ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
    for (const auto& [path, mode] : {std::pair(parent.path(), 0775), std::pair(data, 0770)}) {
        ASSERT_EQ(chown(path.c_str(), static_cast<uid_t>(-1), 0), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }
    Started server(runtime.path(), data, &tables);
    const std::string socketPath = runtime.path() + "/skelvane/server.sock";
    ASSERT_EQ(server.said(), "Listening on " + socketPath);
    const std::string body = registration("0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e");
    EXPECT_EQ(statusLine(askOnSocket(socketPath, post(signedTarget(body), "Host: localhost\r\n", body))),
              "HTTP/1.1 200 OK");
    EXPECT_EQ(server.end(), 0);
    EXPECT_TRUE(fs::exists(data + "/server.db"));
}

// A player who starts the game twice starts the server twice: the second says so and goes, and the first serves on.
// A socket left by a server that was killed is taken over.
TEST(Transport, ASecondServerLeavesTheFirstServingAndADeadOnesSocketIsTakenOver) {
    const TempFolder runtime;
    const std::string socketPath = runtime.path() + "/skelvane/server.sock";
    const std::string body = registration("fedcba9876543210fedcba9876543210");
    const std::string request = post(signedTarget(body), "Host: localhost\r\n", body);

    Started first(runtime.path());
    ASSERT_EQ(first.said(), "Listening on " + socketPath);
    Started second(runtime.path());
    EXPECT_TRUE(second.refused());
    EXPECT_NE(second.said().find("another server is already listening on " + socketPath), std::string::npos)
        << second.said();
    EXPECT_EQ(statusLine(askOnSocket(socketPath, request)), "HTTP/1.1 200 OK");

    first.end(SIGKILL);
    ASSERT_TRUE(fs::exists(socketPath));
    EXPECT_EQ(askOnSocket(socketPath, request), "");
    Started third(runtime.path(), first.dataFolder());
    ASSERT_EQ(third.said(), "Listening on " + socketPath);
    EXPECT_EQ(statusLine(askOnSocket(socketPath, request)), "HTTP/1.1 200 OK");
}

// Files in the runtime folder are cleaned up now and then, but for those that carry the sticky bit; and whatever
// removes the socket anyway, the server soon listens on a new one there, under its lock, in a folder of its owner's.
TEST(Transport, ItsSocketAndLockAreMarkedToStayAndAServerWhoseSocketWentListensAgain) {
    const std::string body = registration("00ff00ff00ff00ff00ff00ff00ff00ff");
    const std::string request = post(signedTarget(body), "Host: localhost\r\n", body);
    struct Case {
        const char* name;
        bool wholeFolder;
    };
    for (const Case& each : {Case{"the socket removed", false}, Case{"its folder removed", true}}) {
        SCOPED_TRACE(each.name);
        const TempFolder runtime;
        const std::string folder = runtime.path() + "/skelvane";
        const std::string socketPath = folder + "/server.sock";
        const std::string lockPath = folder + "/server.lock";
        Started server(runtime.path());
        ASSERT_EQ(server.said(), "Listening on " + socketPath);
        for (const std::string& path : {socketPath, lockPath}) EXPECT_NE(fileAt(path).st_mode & S_ISVTX, 0u) << path;

        fs::remove_all(each.wholeFolder ? folder : socketPath);
        EXPECT_TRUE(server.says("the socket " + socketPath + " had gone; listening on a new one there"));
        EXPECT_EQ(statusLine(askOnSocket(socketPath, request)), "HTTP/1.1 200 OK");
        EXPECT_EQ(fileAt(folder).st_mode & 07777, 0700u);
        for (const std::string& path : {socketPath, lockPath}) EXPECT_NE(fileAt(path).st_mode & S_ISVTX, 0u) << path;
        Started second(runtime.path());
        EXPECT_TRUE(second.refused());
        EXPECT_NE(second.said().find("another server is already listening on " + socketPath), std::string::npos)
            << second.said();
        EXPECT_EQ(statusLine(askOnSocket(socketPath, request)), "HTTP/1.1 200 OK");
        EXPECT_EQ(server.end(), 0);
        EXPECT_FALSE(fs::exists(socketPath));
    }
}

// What takes the socket's place is not the server's to remove, even when it ends: it says so, and listens there again
// once the path is free.
TEST(Transport, WhatTakesTheSocketsPlaceIsLeftAloneAndOnceItGoesTheServerListensAgain) {
    constexpr std::string_view NOTES = "the player's own notes";
    struct Case {
        const char* name;
        // Makes it at the path; answers a descriptor that the test holds, or -1.
        std::function<int(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"a file",
         [&](const std::string& path) {
             writeFile(path, NOTES);
             return -1;
         }},
        {"another socket", listenAt},
    };
    const std::string body = registration("ff00ff00ff00ff00ff00ff00ff00ff00");
    const std::string request = post(signedTarget(body), "Host: localhost\r\n", body);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TempFolder runtime;
        const std::string socketPath = runtime.path() + "/skelvane/server.sock";
        const std::string aside = runtime.path() + "/skelvane/aside";
        Started server(runtime.path());
        ASSERT_EQ(server.said(), "Listening on " + socketPath);
        // Put in its place at once, as a rename does, so that the server never finds the path free.
        const auto replace = [&] {
            const int held = each.make(aside);
            const struct stat placed = fileAt(aside);
            EXPECT_EQ(rename(aside.c_str(), socketPath.c_str()), 0);
            EXPECT_TRUE(server.says(socketPath + " is not this server's socket; it is left alone"));
            return std::pair(held, placed);
        };
        const auto expectUntouched = [&](const struct stat& placed) {
            const struct stat there = fileAt(socketPath);
            EXPECT_EQ(there.st_ino, placed.st_ino);
            EXPECT_EQ(there.st_mode, placed.st_mode);
            if (S_ISREG(there.st_mode)) EXPECT_EQ(readFile(socketPath), NOTES);
        };

        const auto [held, placed] = replace();
        expectUntouched(placed);
        fs::remove(socketPath);
        if (held >= 0) close(held);
        EXPECT_TRUE(server.says("the socket " + socketPath + " had gone; listening on a new one there"));
        EXPECT_EQ(statusLine(askOnSocket(socketPath, request)), "HTTP/1.1 200 OK");

        const auto [heldAtTheEnd, placedAtTheEnd] = replace();
        EXPECT_EQ(server.end(), 0);
        expectUntouched(placedAtTheEnd);
        if (heldAtTheEnd >= 0) close(heldAtTheEnd);
    }
}

// A page in the player's browser reaches the port too, even as a site whose name has been made to lead to 127.0.0.1;
// but it names that site in its Host, and in its Origin.
TEST(Transport, OnAPortARequestFromAnotherSiteIsRefusedOnEveryRoute) {
    ServerProcess server;
    const std::string port = std::to_string(server.port());
    const std::string device = "00112233445566778899aabbccddeeff";
    const std::string body = registration(device);
    struct Route {
        const char* name;
        std::string method;
        std::string target;
        std::string body;
    };
    const std::vector<Route> routes = {
        {"game server", "POST", signedTarget(body), body},
        {"social network", "POST", "/social/dialog/login", "name=ann&password=pw&button=ok"},
        {"social picture", "GET", "/social/picture/100001.png", ""},
        {"statistics", "POST", "/post.php", "name=a&data=AAAA"},
        {"static host", "GET", "/products.csv", ""},
    };
    const std::vector<std::string> foreign = {
        "Host: evil.example\r\n",
        "Host: evil.example:" + port + "\r\n",
        "Host: 127.0.0.1\r\n",
        "Host: 127.0.0.1:1\r\n",
        "Host: 127.0.0.1:" + port + ".evil.example\r\n",
        "Host: 127.0.0.1:" + port + "\r\nHost: evil.example\r\n",
        "",
        "Host: 127.0.0.1:" + port + "\r\nOrigin: http://evil.example\r\n",
        "Host: localhost:" + port + "\r\nOrigin: http://evil.example:" + port + "\r\n",
        "Host: 127.0.0.1:" + port + "\r\nOrigin: null\r\n",
        "Host: 127.0.0.1:" + port + "\r\nOrigin: https://127.0.0.1:" + port + "\r\n",
    };
    const std::vector<std::string> own = {
        "Host: 127.0.0.1:" + port + "\r\n",
        "Host: localhost:" + port + "\r\n",
        "Host: LocalHost:" + port + "\r\nOrigin: http://localhost:" + port + "\r\n",
    };
    const auto ask = [&](const Route& route, const std::string& headers) {
        const Trickle connection(server.port());
        connection.send(route.method == "GET" ? platform::concat("GET ", route.target, " HTTP/1.1\r\n", headers, "\r\n")
                                              : post(route.target, headers, route.body));
        std::string answer;
        for (std::string said; !(said = connection.receive()).empty();) answer += said;
        return statusLine(answer);
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        for (const std::string& headers : foreign) EXPECT_EQ(ask(route, headers), "HTTP/1.1 403 Forbidden") << headers;
        for (const std::string& headers : own) EXPECT_EQ(ask(route, headers), "HTTP/1.1 200 OK") << headers;
    }
    // The refused ones changed nothing: the device was registered by the first request of its own site alone, and only
    // those posted the statistics.
    server.stop();
    EXPECT_EQ(server.count("SELECT count(*) FROM Devices"), 1);
    EXPECT_EQ(server.count("SELECT count(*) FROM Statistics"), static_cast<std::int64_t>(own.size()));
}

// What the social network answers names its own address, whatever the request named as its host.
TEST(Transport, TheSocialNetworkNamesItsOwnAddressNotTheHostItWasAskedAs) {
    const ServerProcess onPort;
    const std::string own = platform::concat("http://127.0.0.1:", onPort.port(), "/social/picture/100001.png");
    const Trickle connection(onPort.port());
    connection.send(post("/social/crop/100001", platform::concat("Host: localhost:", onPort.port(), "\r\n"), ""));
    std::string answer;
    for (std::string said; !(said = connection.receive()).empty();) answer += said;
    ASSERT_EQ(statusLine(answer), "HTTP/1.1 200 OK") << answer;
    EXPECT_EQ(Json::parse(answer.substr(answer.find("\r\n\r\n") + 4)).at("uri"), own);

    const TempFolder runtime;
    Started onSocket(runtime.path());
    const std::string socketPath = runtime.path() + "/skelvane/server.sock";
    ASSERT_EQ(onSocket.said(), "Listening on " + socketPath);
    answer = askOnSocket(socketPath, post("/social/crop/100001", "Host: evil.example\r\n", ""));
    ASSERT_EQ(statusLine(answer), "HTTP/1.1 200 OK") << answer;
    EXPECT_EQ(Json::parse(answer.substr(answer.find("\r\n\r\n") + 4)).at("uri"),
              std::string(platform::localServerRoot()) + "social/picture/100001.png");
}

// Empty when nothing answers.
std::string contentVersionOn(const std::string& socketPath) {
    const std::string answer = askOnSocket(
        socketPath, "GET /get_current_content_version.php HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    const std::size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : answer.substr(body + 4);
}

void publish(const std::string& data, const std::string& version) {
    fs::create_directories(data + "/static");
    writeFile(data + "/static/content_version.txt", version);
}

// Whoever may change a folder above the data folder could move it away once the server has checked it and put his
// own in its place, with his own terms, content and database: a server under such a folder does not start.
TEST(Transport, TheDataFolderIsTheOneCheckedAtTheStartUnderFoldersThatOnlyThePlayerMayChange) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
    constexpr uid_t NOBODY = 65534;
    const TempFolder runtime;
    const std::string socketPath = runtime.path() + "/skelvane/server.sock";
    struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;
        const char* says;
    };
    for (const Case& each :
         {Case{"a parent that anyone may write", 0777, geteuid(), "may be written by others, and is not sticky"},
          Case{"a parent of another user", 0755, NOBODY, "belongs to another user"}}) {
        SCOPED_TRACE(each.name);
        const TempFolder parent;
        const std::string data = parent.path() + "/data";
        publish(data, "7");
        ASSERT_EQ(chmod(parent.path().c_str(), each.mode), 0);
        ASSERT_EQ(chown(parent.path().c_str(), each.owner, static_cast<gid_t>(-1)), 0);
        Started server(runtime.path(), data);
        if (server.said().starts_with("Listening")) {
            // He moves the server's folder away and puts his own in its place.
            const pid_t attacker = fork();
            if (attacker == 0) {
                if (setresgid(NOBODY, NOBODY, NOBODY) != 0 || setresuid(NOBODY, NOBODY, NOBODY) != 0 ||
                    rename(data.c_str(), (parent.path() + "/away").c_str()) != 0)
                    _exit(1);
                mkdir(data.c_str(), 0777);
                mkdir((data + "/static").c_str(), 0777);
                const int his = open((data + "/static/content_version.txt").c_str(), O_WRONLY | O_CREAT, 0666);
                _exit(write(his, "666", 3) == 3 ? 0 : 1);
            }
            int status = 0;
            waitpid(attacker, &status, 0);
            EXPECT_EQ(status, 0);
            EXPECT_NE(contentVersionOn(socketPath), "666") << "his content is served";
        }
        EXPECT_TRUE(server.refused());
        EXPECT_EQ(server.said(),
                  platform::concat("skelvane-server: ", data, " cannot be trusted: ", parent.path(), ' ', each.says));
        EXPECT_EQ(fs::exists(data + "/server.db"), false);
        ASSERT_EQ(chown(parent.path().c_str(), geteuid(), static_cast<gid_t>(-1)), 0);
    }
}

// A data folder removed while the server runs, or moved away, takes with it whatever is stored from then on, though
// the database is still open: the server says so and stops with a failure, so that the game plays on without it, and
// makes no data folder in its place, not even for its socket. Until it has noticed, it keeps to the folder that it
// checked, and never serves what is put at the path.
TEST(Transport, AServerWhoseDataFolderHasGoneStopsAndMakesNoneInItsPlace) {
    struct Case {
        const char* name;
        bool inRuntimeFolder;
        bool onPort;
        bool putsAnother;
    };
    const Case cases[] = {
        {"removed, with the socket in it", false, false, false},
        {"removed, with the socket in the runtime folder", true, false, false},
        {"moved away, and another of the same name put in its place", true, false, true},
        {"removed, on a port", false, true, false},
    };
    const std::string body = registration("0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f");
    const std::string request = post(signedTarget(body), "Host: localhost\r\n", body);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TempFolder parent;
        const TempFolder runtime;
        const std::string data = parent.path() + "/data";
        publish(data, "7");
        const std::string socketPath =
            each.inRuntimeFolder ? runtime.path() + "/skelvane/server.sock" : data + "/run/server.sock";
        Started server(each.inRuntimeFolder ? std::optional(runtime.path()) : std::nullopt, data, nullptr,
                       each.onPort ? std::vector<std::string>{"--port", "0"} : std::vector<std::string>{});
        ASSERT_TRUE(server.said().starts_with("Listening on ")) << server.said();
        if (!each.onPort) ASSERT_EQ(statusLine(askOnSocket(socketPath, request)), "HTTP/1.1 200 OK");

        if (each.putsAnother) {
            fs::rename(data, parent.path() + "/moved");
            publish(data, "666");
        } else {
            fs::remove_all(data);
        }
        if (!each.onPort) EXPECT_NE(contentVersionOn(socketPath), "666");
        EXPECT_TRUE(
            server.says(platform::concat("skelvane-server: the data folder ", data,
                                         " had gone; stopping, since nothing stored from now on would be kept")));
        EXPECT_TRUE(server.refused());
        EXPECT_EQ(WEXITSTATUS(server.end()), 1);
        if (!each.onPort) EXPECT_EQ(askOnSocket(socketPath, request), "");
        EXPECT_EQ(fs::exists(data), each.putsAnother);
        for (const std::string& made : {"/server.db", "/run"}) EXPECT_FALSE(fs::exists(data + made)) << made;
    }
}

// In a runtime folder that others may write and that is not sticky, another user moves the socket's folder away and
// then swaps a folder of his own with the one that the server makes in its place, as fast as he can: the server binds
// nothing in his folder, says why it does not listen again, and listens again once the runtime folder is the
// player's alone.
TEST(Transport, AServerWhoseSocketFolderWentBindsOnlyInAFolderThatItChecked) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
    constexpr uid_t NOBODY = 65534;
    const TempFolder runtime;
    const std::string folder = runtime.path() + "/skelvane";
    const std::string his = runtime.path() + "/his";
    const std::string socketPath = folder + "/server.sock";
    Started server(runtime.path());
    ASSERT_EQ(server.said(), "Listening on " + socketPath);
    ASSERT_EQ(chmod(runtime.path().c_str(), 0777), 0);

    const pid_t attacker = fork();
    if (attacker == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (setresgid(NOBODY, NOBODY, NOBODY) != 0 || setresuid(NOBODY, NOBODY, NOBODY) != 0 ||
            mkdir(his.c_str(), 0777) != 0 || rename(folder.c_str(), (runtime.path() + "/away").c_str()) != 0)
            _exit(1);
        for (;;) renameat2(AT_FDCWD, his.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE);
    }
    // Long enough for several of its looks at the socket.
    const bool said = server.says(platform::concat(folder, " cannot be trusted: ", runtime.path(),
                                                   " may be written by others, and is not sticky; trying again"));
    std::this_thread::sleep_for(3 * std::chrono::seconds(2));
    kill(attacker, SIGKILL);
    int status = 0;
    waitpid(attacker, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the attacker did not get to work";
    EXPECT_TRUE(said);
    for (const std::string& place : {folder, his}) {
        if (fileAt(place).st_uid != NOBODY) continue;
        EXPECT_FALSE(fs::exists(fs::symlink_status(place + "/server.sock"))) << "the server bound in his folder";
        fs::remove_all(place);
    }

    ASSERT_EQ(chmod(runtime.path().c_str(), 0700), 0);
    fs::remove_all(folder);
    EXPECT_TRUE(server.says("the socket " + socketPath + " had gone; listening on a new one there"));
    const std::string body = registration("f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0");
    EXPECT_EQ(statusLine(askOnSocket(socketPath, post(signedTarget(body), "Host: localhost\r\n", body))),
              "HTTP/1.1 200 OK");
}

}  // namespace
}  // namespace test
