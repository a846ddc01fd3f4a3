// Both programs reach what is in the folders they trust through /proc, and say so when it is not there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/Text.h"
#include "program/Program.h"
#include "support/TestPlatform.h"
#include "support/UserTables.h"

namespace test {
namespace {

// Runs the program in a world of its own where /proc is an empty folder, and answers its wait status and what it said.
std::pair<int, std::string> withoutProc(std::vector<std::string> words) {
    const TempFolder output;
    const std::string log = output.path() + "/log";
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int said = open(log.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (said < 0 || dup2(said, STDOUT_FILENO) < 0 || dup2(said, STDERR_FILENO) < 0 || !enterOwnMounts() ||
            mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            _exit(126);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    waitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, words[0] + " to end");
    return {status, readFile(log)};
}

TEST(Proc, WithoutItEachProgramSaysSoAndStops) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can take /proc away";
    struct Case {
        std::string program;
        // What comes before the refusal of the folder.
        std::string says;
    };
    const TempFolder parent;
    const std::string folder = parent.path() + "/data";
    const Case cases[] = {
        {programPath(), platform::concat("skelvane: Skelvane cannot save in ", folder, ": ")},
        {SKELVANE_SERVER_PROGRAM, "skelvane-server: "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.program);
        const auto [status, log] = withoutProc({each.program, "--data-dir", folder});
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        const std::string line = platform::concat(each.says, folder,
                                                  " cannot be reached through /proc/self/fd (No such file or "
                                                  "directory): /proc must be mounted\n");
        EXPECT_NE(log.find(line), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace test
