#include <sanitizer/allocator_interface.h>

#include <atomic>

#include "play/FullShelter.h"
#include "play/Player.h"
#include "play/Street.h"
#include "residents/Keepling.h"
#include "residents/arrivals/Street.h"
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

// Every move that a figure has a clip for, shown once, as a long session would have done; then its own move again.
void showEveryMove(CharacterAnimation& figure) {
    using enum CharacterAnimation::State;
    const CharacterAnimation::State own = figure.currentAnimationStatus();
    for (const auto move : {IDLE1, IDLE2, MOVE_LEFT, MOVE_RIGHT, WAVE, JUMP}) figure.setMove(move);
    figure.setMove(own);
}

// The fullest shelter in the middle of play: residents walk and idle, goods are made and their clocks count
// down, the queue waits on the street and the elevator stands. Frames in which something new comes (a first clip
// of a move, a clock's text that changes, a car, a check of the network) are not steady, and are kept out.
TEST_F(PlayTest, ASteadyFrameOfAFullShelterAllocatesNothing) {
    if (!&__sanitizer_install_malloc_and_free_hooks) GTEST_SKIP() << "counting needs AddressSanitizer";
    SavedShelter shelter = fullShelter(FLOORS);
    // The clocks show hours, so that no text changes while the frames are counted.
    for (const auto& floor : shelter->floors) {
        for (const auto& good : floor->productions) {
            for (Millis* deadline : {&good->productionFinishTime, &good->sellingFinishTime}) {
                if (*deadline != 0) *deadline += 9 * HOUR;
            }
        }
    }
    // A full queue, so that no car comes: the next courier is looked for a minute or more on.
    for (int place = 0; place < skv::Street::PLACES; ++place) street::addCourier(shelter, 2);
    shelter->keeplingQueue->timerWhenNextPremiumKeeplingInQueue = VirtualClock::START + 100 * DAY;
    start(shelter);
    wait(5 * SECOND);
    for (const auto& keepling : *level().keeplings()) showEveryMove(*keepling->characterAnimation());
    // Right after a check of the network, which comes every half minute.
    const auto checks = [&] {
        return std::ranges::count_if(platform().testHttp().requests, [](const platform::HttpRequest& request) {
            return request.url.ends_with("get_current_content_version.php");
        });
    };
    const auto checked = checks();
    waitUntil([&] { return checks() > checked; }, "a check of the network", MINUTE);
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
