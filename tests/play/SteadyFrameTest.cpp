#include <sanitizer/allocator_interface.h>

#include <atomic>

#include "play/Player.h"
#include "play/SteadyShelter.h"
#include "shelter/floors/Clock.h"
#include "vantor/Vantor.h"
#include "vantor/render/Layer.h"

#pragma weak __sanitizer_install_malloc_and_free_hooks

namespace test {
namespace {

using skv::CharacterAnimation;

constexpr int FLOORS = 100;
constexpr int FRAMES = 600;

std::atomic<long> allocations;

// The fullest shelter in the middle of play: residents walk and idle, goods are made and their clocks count
// down, the queue waits on the street and the elevator stands. Frames in which something new comes (a first clip
// of a move, a clock's text that changes, a car, a check of the network) are not steady, and are kept out.
TEST_F(PlayTest, ASteadyFrameOfAFullShelterAllocatesNothing) {
    if (!&__sanitizer_install_malloc_and_free_hooks) GTEST_SKIP() << "counting needs AddressSanitizer";
    start(steadyShelter(FLOORS));
    wait(5 * SECOND);
    showEveryMove(level());
    const long checked = networkChecks(platform());
    waitUntil([&] { return networkChecks(platform()) > checked; }, "a check of the network", MINUTE);
    platform().frame(2);

    std::vector<CharacterAnimation::State> moves;
    for (const auto& keepling : *level().keeplings())
        moves.push_back(keepling->characterAnimation()->currentAnimationStatus());
    std::vector<std::pair<skv::Clock*, int>> clocks;
    for (vantor::Layer* layer : context().engine().layers()) {
        for (skv::Clock* clock : findAll<skv::Clock>(*layer)) {
            if (clock->time() > 0) clocks.emplace_back(clock, clock->time());
        }
    }
    int changesOfMove = 0;

    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const long before = allocations;
    for (int frame = 0; frame < FRAMES; ++frame) {
        platform().frame();
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const auto move = level().keeplings()->at(i)->characterAnimation()->currentAnimationStatus();
            changesOfMove += std::exchange(moves[i], move) != move;
        }
    }
    const long made = allocations - before;

    EXPECT_EQ(made, 0);
    EXPECT_GT(changesOfMove, FLOORS);
    ASSERT_FALSE(clocks.empty());
    for (const auto& [clock, time] : clocks) EXPECT_EQ(clock->time(), time - FRAMES / 60);
}

}  // namespace
}  // namespace test
