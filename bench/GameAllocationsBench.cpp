// How often the real game asks for memory in a frame, with a full, deep shelter on the screen: in its first minute
// after loading, and in steady play, with residents at work, walking and idling, goods in the making and their clocks
// counting, the queue on the street and the elevator standing.

#include <atomic>
#include <cstdlib>
#include <new>

#include "Measure.h"
#include "Shelters.h"
#include "play/SteadyShelter.h"

// Every allocation through operator new. A figure is the difference over its frames.
std::atomic<long> allocations;

void* operator new(std::size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(bytes ? bytes : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (bytes + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace {

constexpr int FRAMES = 600;
constexpr int FIRST_MINUTE = 3600;
constexpr int FLOOR_IN_VIEW = 5;
constexpr int SETTLING_FRAMES = 300;
// The network is checked every half minute, so that this is time enough to see a check.
constexpr int NETWORK_CHECK_FRAMES = 40 * 60;

// The real game on a platform of its own, drawn by the GPU as the player sees it.
class Game {
public:
    explicit Game(const test::SavedShelter& shelter) : _platform({}, {.uid = "bench"}) {
        shelter->deviceId = _platform.device->uid.value();
        skv::SaveFile file(_platform);
        file.open();
        file.write(*shelter);
        _main.emplace(_platform);
        while (!game().context.gameStarted) _platform.frame();
        bench::lookAtFloor(game(), FLOOR_IN_VIEW);
        _platform.testStage().useRealGpu();
    }

    skv::Game& game() const { return *_main->game(); }
    test::TestPlatform& platform() { return _platform; }

    // The mean over the frames.
    double allocationsPerFrame(int frames) {
        const long before = allocations;
        _platform.frame(frames);
        return double(allocations - before) / frames;
    }

private:
    test::TestPlatform _platform;
    std::optional<skv::Main> _main;
};

}  // namespace

int main() {
    const platform::LogRedirect log(bench::showErrors);
    {
        // As the player finds it just after loading: residents show their moves for the first time, cars come.
        Game loaded(test::fullShelter(bench::DEEP));
        bench::report("game_allocations_per_frame_first_minute", loaded.allocationsPerFrame(FIRST_MINUTE));
    }
    // Once each resident has shown its moves, with nothing new on its way and between two checks of the network.
    Game steady(test::steadyShelter(bench::DEEP));
    steady.platform().frame(SETTLING_FRAMES);
    test::showEveryMove(*steady.game().level);
    const long checked = test::networkChecks(steady.platform());
    for (int frame = 0; frame < NETWORK_CHECK_FRAMES && test::networkChecks(steady.platform()) == checked; ++frame)
        steady.platform().frame();
    if (test::networkChecks(steady.platform()) == checked) throw std::runtime_error("the network was never checked");
    steady.platform().frame(2);
    bench::report("game_allocations_per_frame", steady.allocationsPerFrame(FRAMES));
}
