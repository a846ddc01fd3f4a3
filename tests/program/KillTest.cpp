// The real program is killed in the middle of saving. Files change only in system calls, so it is stepped through those
// as a debugger would, and killed at one picked at random: that hits the save on a machine of any speed.

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <csignal>

#include "data/records/RecordCodec.h"
#include "play/FullShelter.h"
#include "program/Program.h"

namespace test {
namespace {

const std::string JOURNAL = "state.db-journal";
// Kills also fall on this many steps after the save is complete.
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

private:
    void awaitStop() {
        int status = 0;
        if (waitpid(_id, &status, 0) != _id || !WIFSTOPPED(status)) throw std::runtime_error("the program has ended");
        _signal = WSTOPSIG(status) == SIGTERM ? SIGTERM : 0;
    }

    pid_t _id;
    long _signal = 0;
};

// SKELVANE_KILLS sets how many.
TEST(Killed, WhileSavingItStartsAgainWithThePreviousSaveOrTheNew) {
    const char* wanted = std::getenv("SKELVANE_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 2;
    platform::Random dice(testing::UnitTest::GetInstance()->random_seed());
    const DataFolder data;
    data.save(fullShelter(20));

    int stepsOfASave = 0;
    int interrupted = 0;
    int completed = 0;
    // Two rounds go first to measure a save, since the first makes the file grow. One more follows the last kill.
    for (int round = -2; round <= kills; ++round) {
        SCOPED_TRACE(platform::concat("round ", round));
        const auto previous = data.saved();
        const bool whole = round < 0 || round == kills;
        // Nobody is watching, so the software GPU is told to draw nothing.
        Program program(data, {"GALLIUM_NOOP=1"});
        Stepper stepper(program.id());
        kill(program.id(), SIGTERM);
        // A journal that the kill left empty is still there, so the save begins when the program opens it.
        while (!program.hasOpen(JOURNAL)) stepper.step();
        if (whole) {
            for (stepsOfASave = 0; data.has(JOURNAL); ++stepsOfASave) stepper.step();
        } else {
            for (int steps = dice.below(stepsOfASave + STEPS_BEYOND); steps > 0; --steps) stepper.step();
        }
        program.end(SIGKILL);

        const auto found = data.saved();
        ASSERT_TRUE(found);
        ASSERT_FALSE(data.has("state.db.damaged-1")) << program.log();
        if (data.has(JOURNAL)) {
            ASSERT_EQ(encodeRecord(*found), encodeRecord(*previous));
            ++interrupted;
        } else {
            // Each run counts itself, so this also shows which save it began with.
            ASSERT_EQ(found->sessionCount, previous->sessionCount + 1);
            ASSERT_EQ(found->floors.size(), previous->floors.size());
            ASSERT_EQ(found->keeplings.size(), previous->keeplings.size());
            completed += !whole;
        }
    }
    std::printf("%d kills over %d steps: %d left the previous save, %d the new\n", kills, stepsOfASave, interrupted,
                completed);
}

}  // namespace
}  // namespace test
