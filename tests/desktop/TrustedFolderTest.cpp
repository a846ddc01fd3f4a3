// The one rule by which the game and its server trust a folder, and the game's connections to its server made
// through the folder that the rule checked.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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
#include "support/UserTables.h"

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

// What `look` answers in a child that sees the tables in place of the machine's.
std::string seenWith(const test::UserTables& tables, const std::function<std::string()>& look) {
    int answer[2];
    if (pipe(answer) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        const std::string seen = tables.enter() ? look() : "the tables could not be put in place";
        _exit(write(answer[1], seen.data(), seen.size()) == static_cast<ssize_t>(seen.size()) ? 0 : 1);
    }
    close(answer[1]);
    std::string seen;
    char bytes[512];
    for (ssize_t got; (got = read(answer[0], bytes, sizeof(bytes))) > 0;) seen.append(bytes, got);
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    return seen;
}

// Gives another user all that the group's bits allow, by an access list, as setfacl does; the group's bits then
// bound what the list gives.
void giveAnotherUser(const std::string& path, uid_t user) {
    struct [[gnu::packed]] Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    constexpr std::uint32_t VERSION = 2;
    constexpr std::uint32_t NONE = -1;
    const mode_t mode = modeOf(path);
    const Entry entries[] = {{0x01, static_cast<std::uint16_t>(mode >> 6 & 7), NONE},
                             {0x02, 7, user},
                             {0x04, static_cast<std::uint16_t>(mode >> 3 & 7), NONE},
                             {0x10, static_cast<std::uint16_t>(mode >> 3 & 7), NONE},
                             {0x20, static_cast<std::uint16_t>(mode & 7), NONE}};
    std::string list(reinterpret_cast<const char*>(&VERSION), sizeof(VERSION));
    list.append(reinterpret_cast<const char*>(entries), sizeof(entries));
    ASSERT_EQ(setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0) << path;
}

// Many systems give each user a group of his own and let it write (umask 002), so that a folder is often 0775 or 0770.
// A group that only the player is in is as good as the player: his primary group, which no other user has as his,
// and whose member list names nobody else. Any other group that may write is others, on the way (unless the folder
// there is sticky), in the folder itself, and in the files that it holds; and so is his own behind an access list,
// whose group bits then tell what the list gives other users.
TEST(TrustedFolder, AGroupThatOnlyThePlayerIsInIsThePlayer) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a process tables of its own";
    constexpr gid_t OWN = 0;
    constexpr uid_t OTHER = 4001;
    constexpr gid_t OTHERS = 4001;
    constexpr gid_t SHARED = 4002;
    constexpr gid_t NOBODYS = 4003;
    const std::string groups =
        concat("root:x:", OWN, ":root\nother:x:", OTHERS, ":\nshared:x:", SHARED, ":other\nprogram:x:", NOBODYS, ":\n");
    enum class Where { ABOVE, FOLDER, FILE };
    struct Case {
        const char* name;
        Where where;
        mode_t mode;
        gid_t group;
        // The player's primary group.
        gid_t primary;
        bool refused;
        bool listed = false;
    };
    const Case cases[] = {
        {"on the way, his own group", Where::ABOVE, 0775, OWN, OWN, false},
        {"on the way, his primary group with another member", Where::ABOVE, 0775, SHARED, SHARED, true},
        {"on the way, his primary group and another user's", Where::ABOVE, 0775, OTHERS, OTHERS, true},
        {"on the way, a group that is not his", Where::ABOVE, 0775, NOBODYS, OWN, true},
        {"on the way, sticky, a group with another member", Where::ABOVE, 01775, SHARED, SHARED, false},
        {"on the way, his own group, but anyone may write", Where::ABOVE, 0777, OWN, OWN, true},
        {"on the way, his own group behind an access list", Where::ABOVE, 0775, OWN, OWN, true, true},
        {"the folder, his own group", Where::FOLDER, 0770, OWN, OWN, false},
        {"the folder, his primary group with another member", Where::FOLDER, 0770, SHARED, SHARED, true},
        {"the folder, his primary group and another user's", Where::FOLDER, 0770, OTHERS, OTHERS, true},
        {"the folder, a group that is not his", Where::FOLDER, 0770, NOBODYS, OWN, true},
        {"the folder, sticky, a group with another member", Where::FOLDER, 01770, SHARED, SHARED, true},
        {"the folder, his own group behind an access list", Where::FOLDER, 0770, OWN, OWN, true, true},
        {"a file in it, his own group", Where::FILE, 0660, OWN, OWN, false},
        {"a file in it, a group that is not his", Where::FILE, 0660, NOBODYS, OWN, true},
        {"a file in it, his own group behind an access list", Where::FILE, 0660, OWN, OWN, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const test::TempFolder above;
        const std::string parent = above.path() + "/parent";
        const std::string folder = parent + "/folder";
        const std::string file = folder + "/file";
        ASSERT_EQ(mkdir(parent.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        test::writeFile(file, "");
        const std::string& changed = each.where == Where::ABOVE ? parent : each.where == Where::FOLDER ? folder : file;
        ASSERT_EQ(chown(changed.c_str(), static_cast<uid_t>(-1), each.group), 0);
        ASSERT_EQ(chmod(changed.c_str(), each.mode), 0);
        if (each.listed) giveAnotherUser(changed, OTHER);
        const test::UserTables tables(
            concat("root:x:0:", each.primary, "::/root:/bin/sh\nother:x:", OTHER, ':', OTHERS, "::/:/bin/sh\n"),
            groups);
        const std::string seen = seenWith(tables, [&] {
            try {
                const TrustedFolder trusted(folder);
                return trusted.entryFault("file", false);
            } catch (const std::runtime_error& fault) {
                return std::string(fault.what());
            }
        });
        const std::string says =
            each.where == Where::ABOVE
                ? concat(folder, " cannot be trusted: ", parent, " may be written by others, and is not sticky")
                : concat(changed, " may be written by others than its owner");
        EXPECT_EQ(seen, each.refused ? says : "");
    }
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
