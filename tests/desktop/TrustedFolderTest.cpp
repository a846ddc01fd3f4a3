// The one rule by which the game and its server trust a folder, and the game's connections to its server made
// through the folder that the rule checked.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "desktop/ScopedVariable.h"
#include "platform/Text.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/LocalServer.h"
#include "platform/desktop/TrustedFolder.h"
#include "support/TestPlatform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Privacy = TrustedFolder::Privacy;

constexpr uid_t NOBODY = 65534;

mode_t modeOf(const std::string& path) {
    struct stat found {};
    EXPECT_EQ(lstat(path.c_str(), &found), 0) << path;
    return found.st_mode & 07777;
}

std::string faultOf(const std::string& folder, Privacy privacy) {
    try {
        const TrustedFolder trusted(folder, privacy);
    } catch (const std::runtime_error& fault) {
        return fault.what();
    }
    return {};
}

TEST(TrustedFolder, IsThePlayersOwnWrittenByNobodyElseUnderFoldersThatOnlyRootOrThePlayerMayChange) {
    struct Case {
        const char* name;
        // Given the folder that holds the parent, the parent and the folder, which are all there, 0755, 0755 and 0700.
        std::function<void(const std::string& above, const std::string& parent, const std::string& folder)> make;
        Privacy privacy;
        // What is wrong, with {p} for the parent and {f} for the folder, or nothing when it may be trusted.
        const char* says;
        bool needsRoot = false;
    };
    const auto mode = [](const char* which, mode_t mode) {
        return [which, mode](const std::string&, const std::string& parent, const std::string& folder) {
            ASSERT_EQ(chmod((*which == 'p' ? parent : folder).c_str(), mode), 0);
        };
    };
    const auto owner = [](const char* which) {
        return [which](const std::string&, const std::string& parent, const std::string& folder) {
            ASSERT_EQ(chown((*which == 'p' ? parent : folder).c_str(), NOBODY, static_cast<gid_t>(-1)), 0);
        };
    };
    // The parent moved aside and a link left in its place, made by the given user.
    const auto linkedParent = [](uid_t user) {
        return [user](const std::string& above, const std::string& parent, const std::string&) {
            ASSERT_EQ(chmod(above.c_str(), 01777), 0);
            fs::rename(parent, above + "/real");
            fs::create_directory_symlink(above + "/real", parent);
            ASSERT_EQ(lchown(parent.c_str(), user, static_cast<gid_t>(-1)), 0);
        };
    };
    const uid_t player = geteuid();
    const Case cases[] = {
        {"the player's own, which others may read", mode("f", 0755), Privacy::UNWRITTEN, nullptr},
        {"the socket's, which others may read", mode("f", 0755), Privacy::PRIVATE,
         "{f} may be entered by others; it must be its owner's alone (mode 0700)"},
        {"the socket's, which its group may enter", mode("f", 0710), Privacy::PRIVATE,
         "{f} may be entered by others; it must be its owner's alone (mode 0700)"},
        {"one that its group may write", mode("f", 0770), Privacy::UNWRITTEN,
         "{f} may be written by others than its owner"},
        {"one that others may write", mode("f", 0703), Privacy::UNWRITTEN,
         "{f} may be written by others than its owner"},
        {"a link to a folder of the player's",
         [](const std::string&, const std::string& parent, const std::string& folder) {
             fs::remove(folder);
             fs::create_directory(parent + "/own");
             fs::create_directory_symlink(parent + "/own", folder);
         },
         Privacy::UNWRITTEN, "{f} is a link"},
        {"a file",
         [](const std::string&, const std::string&, const std::string& folder) {
             fs::remove(folder);
             test::writeFile(folder, "");
         },
         Privacy::UNWRITTEN, "{f} is not a folder"},
        {"another user's", owner("f"), Privacy::UNWRITTEN, "{f} belongs to another user", true},
        {"under a parent that anyone may write", mode("p", 0777), Privacy::UNWRITTEN,
         "{f} cannot be trusted: {p} may be written by others, and is not sticky"},
        {"under a parent that its group may write", mode("p", 0775), Privacy::UNWRITTEN,
         "{f} cannot be trusted: {p} may be written by others, and is not sticky"},
        {"under a shared parent that is sticky", mode("p", 01777), Privacy::PRIVATE, nullptr},
        {"under a parent of another user", owner("p"), Privacy::UNWRITTEN,
         "{f} cannot be trusted: {p} belongs to another user", true},
        {"under a link of the player's", linkedParent(player), Privacy::UNWRITTEN, nullptr},
        {"under a link of another user in a sticky folder", linkedParent(NOBODY), Privacy::UNWRITTEN,
         "{f} cannot be trusted: {p} is a link of another user", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.needsRoot && geteuid() != 0) continue;
        const test::TempFolder above;
        const std::string parent = above.path() + "/parent";
        const std::string folder = parent + "/folder";
        ASSERT_EQ(mkdir(parent.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        each.make(above.path(), parent, folder);
        std::string says = each.says ? each.says : "";
        for (const auto& [mark, path] : {std::pair("{p}", parent), std::pair("{f}", folder)}) {
            if (const auto at = says.find(mark); at != std::string::npos) says.replace(at, 3, path);
        }
        EXPECT_EQ(faultOf(folder, each.privacy), says);
    }

    // Missing folders are made, each the player's alone, and the folder may then be trusted.
    const test::TempFolder above;
    const std::string folder = above.path() + "/made/folder";
    EXPECT_EQ(faultOf(folder, Privacy::PRIVATE), "");
    for (const std::string& made : {above.path() + "/made", folder}) EXPECT_EQ(modeOf(made), 0700u) << made;
    // Unless they are not to be made.
    const std::string missing = above.path() + "/missing/folder";
    EXPECT_THROW(TrustedFolder(missing, Privacy::PRIVATE, TrustedFolder::Missing::REFUSE), TrustedFolder::NotThere);
    EXPECT_FALSE(fs::exists(above.path() + "/missing"));
}

// What is reached through the folder is in the folder that was checked, whatever its path names by then.
TEST(TrustedFolder, IsUsedAsItWasCheckedWhateverItsPathNamesLater) {
    const test::TempFolder above;
    const std::string folder = above.path() + "/folder";
    const TrustedFolder trusted(folder);
    ASSERT_TRUE(trusted.stillAtItsPath());
    fs::rename(folder, above.path() + "/away");
    fs::create_directory(folder);
    EXPECT_FALSE(trusted.stillAtItsPath());
    test::writeFile(trusted.inside("kept"), "kept");
    EXPECT_EQ(test::readFile(above.path() + "/away/kept"), "kept");
    EXPECT_FALSE(fs::exists(folder + "/kept"));
}

// A listener of the player's other than the server, which counts what it is sent.
class OtherListener {
public:
    explicit OtherListener(const std::string& path) : _socket(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{.sun_family = AF_UNIX};
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(listen(_socket, SOMAXCONN), 0);
        _thread = std::jthread([this] {
            for (int caller; (caller = accept(_socket, nullptr, nullptr)) >= 0; close(caller)) {
                char bytes[4096];
                const timeval patience{.tv_sec = 1, .tv_usec = 0};
                setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
                for (ssize_t got; (got = recv(caller, bytes, sizeof(bytes), 0)) > 0;) received += got;
            }
        });
    }
    ~OtherListener() {
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
    }
    OtherListener(const OtherListener&) = delete;
    OtherListener& operator=(const OtherListener&) = delete;

    std::atomic<std::size_t> received = 0;

private:
    int _socket;
    std::jthread _thread;
};

// In a runtime folder that everyone may write, another user moves a folder of his own onto the socket folder's path
// and off again as fast as he can, with a link in it to another listener of the player's, whom the peer check takes
// for the player's server. The game sends that listener nothing, whenever it looks.
TEST(TrustedFolder, TheGamesConnectionsGoOnlyThroughTheSocketFolderThatItChecked) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
    const test::TempFolder runtime;
    const test::TempFolder kept;
    ASSERT_EQ(chmod(runtime.path().c_str(), 01777), 0);
    const OtherListener other(kept.path() + "/agent.sock");
    const std::string his = runtime.path() + "/his";
    const std::string place = runtime.path() + "/skelvane";

    const pid_t attacker = fork();
    if (attacker == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (setresgid(NOBODY, NOBODY, NOBODY) != 0 || setresuid(NOBODY, NOBODY, NOBODY) != 0 ||
            mkdir(his.c_str(), 0755) != 0 ||
            symlink((kept.path() + "/agent.sock").c_str(), (his + "/server.sock").c_str()))
            _exit(1);
        for (;;) {
            rename(his.c_str(), place.c_str());
            rename(place.c_str(), his.c_str());
        }
    }
    const test::ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.path());
    {
        test::TestPlatform platform;
        CurlHttp http(*platform.loop);
        // Far more than it took to reach the other listener before the connection went through the folder checked.
        constexpr int TRANSFERS = 400;
        constexpr int AT_ONCE = 8;
        int answered = 0;
        int failed = 0;
        for (int sent = 0; sent < TRANSFERS;) {
            for (int i = 0; i < AT_ONCE; ++i, ++sent) {
                http.send(HttpRequest::get(concat(localServerRoot(), "get_current_content_version.php")),
                          [&](const HttpResponse& response) {
                              ++answered;
                              failed += !response.ok();
                          });
            }
            http.finishTransfers();
            while (answered < sent) platform.turn();
        }
        EXPECT_EQ(failed, TRANSFERS);
    }
    kill(attacker, SIGKILL);
    int status = 0;
    waitpid(attacker, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the attacker did not get to work";
    EXPECT_EQ(other.received.load(), 0u);
}

}  // namespace
}  // namespace platform
