// The real program is killed in the middle of saving. Files change only in system calls, so it is stepped through those
// as a debugger would, and killed at one picked at random: that hits the save on a machine of any speed.

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>

#include "data/records/RecordCodec.h"
#include "play/FullShelter.h"
#include "program/Program.h"
#include "support/TestServer.h"

namespace test {
namespace {

const std::string JOURNAL = "state.db-journal";
// A kill after a save falls on one of this many steps after it is complete.
constexpr int STEPS_BEYOND = 8;

// Holds the program's main thread, and lets it run to the next beginning or end of a system call.
class Stepper {
public:
    explicit Stepper(pid_t id) : _id(id) {
        if (ptrace(PTRACE_SEIZE, id, nullptr, long{PTRACE_O_TRACESYSGOOD}) != 0)
            throw std::runtime_error("cannot trace");
        ptrace(PTRACE_INTERRUPT, id, nullptr, nullptr);
        awaitStop();
    }

    void step() {
        ptrace(PTRACE_SYSCALL, _id, nullptr, _signal);
        awaitStop();
    }

    // Whether the program is held at the start of a call that deletes a file, which in a save is the commit.
    bool aboutToDelete() const {
        __ptrace_syscall_info call{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, _id, sizeof call, &call) <= 0) return false;
        return call.op == PTRACE_SYSCALL_INFO_ENTRY && (call.entry.nr == SYS_unlink || call.entry.nr == SYS_unlinkat);
    }

private:
    void awaitStop() {
        int status = 0;
        if (waitpid(_id, &status, 0) != _id || !WIFSTOPPED(status)) throw std::runtime_error("the program has ended");
        _signal = WSTOPSIG(status) == SIGTERM ? SIGTERM : 0;
    }

    pid_t _id;
    long _signal = 0;
};

// Where a round's kill falls. A save ends when its journal is deleted, so stepping until then measures it. A round that
// kills before that draws its point from the last save measured, and stops short at the deletion should this save be
// shorter: so either kind lands where it means to on a build of any speed.
enum class Kill { NONE, BEFORE_THE_END, AFTER_THE_END };

// SKELVANE_KILLS sets how many: half fall before a save is complete, half after.
TEST(Killed, WhileSavingItStartsAgainWithThePreviousSaveOrTheNew) {
    const char* wanted = std::getenv("SKELVANE_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 2;
    platform::Random dice(testing::UnitTest::GetInstance()->random_seed());
    const TestServer server;
    const DataFolder data;
    data.save(fullShelter(20));

    int stepsOfASave = 0;
    int interrupted = 0;
    int completed = 0;
    // Two rounds go first to measure a save, since the first makes the file grow. One more follows the last kill.
    for (int round = -2; round <= kills; ++round) {
        SCOPED_TRACE(platform::concat("round ", round));
        const auto previous = data.saved();
        const Kill kill = round < 0 || round == kills ? Kill::NONE
                          : round % 2 == 0            ? Kill::BEFORE_THE_END
                                                      : Kill::AFTER_THE_END;
        // Nobody is watching, so the software GPU is told to draw nothing.
        Program program(data, server, {"GALLIUM_NOOP=1"});
        Stepper stepper(program.id());
        ::kill(program.id(), SIGTERM);
        // A journal that the kill left empty is still there, so the save begins when the program opens it.
        while (!program.hasOpen(JOURNAL)) stepper.step();
        if (kill == Kill::BEFORE_THE_END) {
            for (int steps = dice.below(stepsOfASave); steps > 0 && !stepper.aboutToDelete(); --steps) stepper.step();
        } else {
            for (stepsOfASave = 0; data.has(JOURNAL); ++stepsOfASave) stepper.step();
            if (kill == Kill::AFTER_THE_END) {
                for (int steps = dice.below(STEPS_BEYOND); steps > 0; --steps) stepper.step();
            }
        }
        program.end(SIGKILL);

        const auto found = data.saved();
        ASSERT_TRUE(found);
        ASSERT_FALSE(data.has("state.db.damaged-1")) << program.log();
        if (data.has(JOURNAL)) {
            ASSERT_EQ(encodeRecord(*found), encodeRecord(*previous));
            interrupted += kill != Kill::NONE;
        } else {
            // Each run counts itself, so this also shows which save it began with.
            ASSERT_EQ(found->sessionCount, previous->sessionCount + 1);
            ASSERT_EQ(found->floors.size(), previous->floors.size());
            ASSERT_EQ(found->keeplings.size(), previous->keeplings.size());
            completed += kill != Kill::NONE;
        }
    }
    std::printf("%d kills: %d left the previous save, %d the new\n", kills, interrupted, completed);
    EXPECT_GT(interrupted, 0) << "no kill fell before a save was complete";
    EXPECT_GT(completed, 0) << "no kill fell after a save was complete";
}

}  // namespace
}  // namespace test
