// The real program keeps the player's files only in a folder that is the player's alone, and writes each one afresh.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>

#include "play/FullShelter.h"
#include "program/Program.h"
#include "support/TestServer.h"
#include "support/UserTables.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;
// Nobody's own group.
constexpr gid_t NOBODYS_GROUP = 65534;

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Whoever else may write in the folder, or has made it, could read the device's secret and its id there, and sign
// requests as the player, or put files of his own in the place of the player's. The game stops before it reads or
// writes anything there, says why, and the save that is there stays as it was.
TEST(Storage, TheGameKeepsNothingInAFolderThatIsNotThePlayersAloneAndSaysWhy) {
    struct Case {
        const char* name;
        // Makes it so; the other undoes it.
        std::function<void(const std::string& folder)> make;
        std::function<void(const std::string& folder)> undo;
        const char* says;
        bool needsRoot = false;
    };
    const auto mode = [](mode_t mode) { return [mode](const std::string& folder) { chmod(folder.c_str(), mode); }; };
    const auto his = [](const std::string& folder) { return folder + "-his"; };
    const Case cases[] = {
        {"one that others may write", mode(0777), mode(0700), "may be written by others than its owner"},
        {"one that another user's group may write",
         [](const std::string& folder) {
             ASSERT_EQ(chown(folder.c_str(), static_cast<uid_t>(-1), NOBODYS_GROUP), 0);
             ASSERT_EQ(chmod(folder.c_str(), 0770), 0);
         },
         [](const std::string& folder) {
             ASSERT_EQ(chown(folder.c_str(), static_cast<uid_t>(-1), getegid()), 0);
             ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
         },
         "may be written by others than its owner", true},
        {"one that another user made first",
         [](const std::string& folder) { ASSERT_EQ(chown(folder.c_str(), NOBODY, static_cast<gid_t>(-1)), 0); },
         [](const std::string& folder) { ASSERT_EQ(chown(folder.c_str(), 0, static_cast<gid_t>(-1)), 0); },
         "belongs to another user", true},
        {"a link to another user's folder",
         [&](const std::string& folder) {
             fs::rename(folder, his(folder));
             ASSERT_EQ(chown(his(folder).c_str(), NOBODY, static_cast<gid_t>(-1)), 0);
             fs::create_directory_symlink(his(folder), folder);
         },
         [&](const std::string& folder) {
             fs::remove(folder);
             fs::rename(his(folder), folder);
         },
         "is a link", true},
    };
    const TempFolder runtime;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.needsRoot && geteuid() != 0) continue;
        const DataFolder data;
        data.save(fullShelter(2, std::time(nullptr) * SECOND));
        const std::set<std::string> before = namesIn(data.path());
        const std::string saved = readFile(data.path() + "/state.db");
        each.make(data.path());
        try {
            Program program(data, {"GALLIUM_NOOP=1", "XDG_RUNTIME_DIR=" + runtime.path()});
            ADD_FAILURE() << "the game started:\n" << program.log();
        } catch (const NotStarted& refused) {
            EXPECT_TRUE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) == 1) << refused.status;
            EXPECT_EQ(refused.log, platform::concat("skelvane: Skelvane cannot save in ", data.path(), ": ",
                                                    data.path(), ' ', each.says, '\n'));
        }
        each.undo(data.path());
        EXPECT_EQ(namesIn(data.path()), before);
        EXPECT_EQ(readFile(data.path() + "/state.db"), saved);
    }
}

// A file of the game's that is a link would be written where it leads, out of the folder; one that another user has
// linked in, or left as his hot journal, would be written into for him to read, or rolled into the save. Such files
// can only be there from before the folder was the player's alone. The game opens none of them, says which, and leaves
// the save and his file as they were.
TEST(Storage, TheGameOpensNoFileOfItsOwnThatIsNotThePlayersAloneAndSaysWhich) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can leave a file of another user";
    enum class Made { LINK, HIS, WRITABLE };
    struct Case {
        const char* name;
        Made made;
        const char* says;
    };
    const Case cases[] = {
        {"state.db", Made::LINK, "is a link"},
        {"state.db-journal", Made::HIS, "belongs to another user"},
        {"state.db-wal", Made::HIS, "belongs to another user"},
        {"state.db-shm", Made::LINK, "is a link"},
        {"statistics.db", Made::HIS, "belongs to another user"},
        {"statistics.db-journal", Made::LINK, "is a link"},
        {"statistics.db-wal", Made::WRITABLE, "may be written by others than its owner"},
        {"statistics.db-shm", Made::HIS, "belongs to another user"},
        {"random.txt", Made::HIS, "belongs to another user"},
        {"lock", Made::LINK, "is a link"},
        {"pages", Made::LINK, "is a link"},
        {"pages", Made::HIS, "belongs to another user"},
    };
    const TempFolder runtime;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const DataFolder data;
        const TempFolder elsewhere;
        data.save(fullShelter(2, std::time(nullptr) * SECOND));
        const std::string place = data.path() + '/' + each.name;
        const std::string his = elsewhere.path() + '/' + each.name;
        const bool isFolder = std::string_view(each.name) == "pages";
        // What lies elsewhere: the player's own save moved there, or a file or folder of his or another user's.
        if (fs::exists(place))
            fs::rename(place, his);
        else if (isFolder)
            fs::create_directory(his);
        else
            writeFile(his, "his own");
        if (each.made == Made::LINK) {
            fs::create_symlink(his, place);
        } else {
            ASSERT_EQ(chown(his.c_str(), each.made == Made::HIS ? NOBODY : geteuid(), static_cast<gid_t>(-1)), 0);
            ASSERT_EQ(chmod(his.c_str(), each.made == Made::HIS ? 0644 : 0666), 0);
            isFolder ? fs::rename(his, place) : fs::create_hard_link(his, place);
        }
        const std::set<std::string> before = namesIn(data.path());
        const std::string saved = readFile(data.path() + "/state.db");
        const std::string hisBefore = isFolder ? "" : readFile(his);
        try {
            Program program(data, {"GALLIUM_NOOP=1", "XDG_RUNTIME_DIR=" + runtime.path()});
            ADD_FAILURE() << "the game started:\n" << program.log();
        } catch (const NotStarted& refused) {
            EXPECT_TRUE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) == 1) << refused.status;
            EXPECT_EQ(refused.log, platform::concat("skelvane: Skelvane cannot save in ", data.path(), ": ", place, ' ',
                                                    each.says, '\n'));
        }
        EXPECT_EQ(namesIn(data.path()), before);
        EXPECT_EQ(readFile(data.path() + "/state.db"), saved);
        if (!isFolder) EXPECT_EQ(readFile(his), hisBefore);
    }
}

// Many desktops give each user a group of his own and let it write: a storage folder of 0770, with a save of 0660,
// whose group is the player's alone, is kept in as one of 0700.
TEST(Storage, TheGameKeepsItsFilesWhereOnlyThePlayersOwnGroupMayWrite) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the game tables of its own";
    const UserTables tables("root:x:0:0::/root:/bin/sh\n", "root:x:0:\n");
    const TempFolder runtime;
    const DataFolder data;
    data.save(fullShelter(2, std::time(nullptr) * SECOND));
    const auto before = data.saved();
    for (const auto& [path, mode] : {std::pair(data.path(), 0770), std::pair(data.path() + "/state.db", 0660)}) {
        ASSERT_EQ(chown(path.c_str(), static_cast<uid_t>(-1), 0), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }
    Program program(data, {"GALLIUM_NOOP=1", "XDG_RUNTIME_DIR=" + runtime.path()}, &tables);
    EXPECT_EQ(program.end(SIGTERM), 0) << program.log();
    expectPlayedOnceMore(data, *before);
}

// A draft that another user left in the folder while he could write there is not the game's to fill: the secret that
// the server gives is not written into it, nor is it made the secret's file.
TEST(Storage, AStaleDraftOfAnotherUserIsNeverWrittenNorKept) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can leave a file of another user";
    const TempFolder runtime;
    const TestServer server(runtime.path());
    const DataFolder data;
    data.save(fullShelter(2, std::time(nullptr) * SECOND));
    const auto before = data.saved();
    const std::string draft = data.path() + "/random.txt.part";
    constexpr std::string_view HIS = "his own draft";
    writeFile(draft, HIS);
    ASSERT_EQ(chown(draft.c_str(), NOBODY, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(chmod(draft.c_str(), 0666), 0);

    Program program(data, {"GALLIUM_NOOP=1", "XDG_RUNTIME_DIR=" + runtime.path()});
    const std::string line =
        "A file is not kept, since the draft in its place belongs to another user: random.txt.part";
    waitFor([&] { return data.has("random.txt") || program.log().find(line) != std::string::npos; },
            "the game to register");
    EXPECT_EQ(program.end(SIGTERM), 0) << program.log();
    EXPECT_FALSE(data.has("random.txt"));
    EXPECT_EQ(readFile(draft), HIS);
    expectPlayedOnceMore(data, *before);
}

}  // namespace
}  // namespace test
