/*
 * Plays one random game per seed, each as its own test, and reports whatever the player throws
 * together with his latest moves.
 */
#include "soak/Habits.h"
#include "soak/RandomPlayer.h"

namespace test {
namespace {

// scripts/soak plays more seeds, for longer. A failure names its seed, which repeats it.
const int FIRST_SEED = setting("SKELVANE_SOAK_SEED", 0);
const int SEEDS = setting("SKELVANE_SOAK_SEEDS", 8);
// A lower bound: the last move may overrun it, and the closing calm-down and restart come on top.
const int FRAMES = setting("SKELVANE_SOAK_FRAMES", 2500);

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, DoesNoHarm) {
    // Outlives the try block, since the handler still needs his screen and trail.
    RandomPlayer player(GetParam());
    try {
        player.play(FRAMES);
    } catch (const std::exception& fault) {
        if (const char* folder = std::getenv("SKELVANE_SOAK_SHOTS"))
            player.saveScreenshot(platform::concat(folder, "/seed-", GetParam(), ".png"));
        FAIL() << "Seed " << GetParam() << ": " << fault.what() << '\n' << player.trail();
    }
}

// The end is exclusive: 0 and 8 give seeds 0 to 7.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(FIRST_SEED, FIRST_SEED + SEEDS),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace test
