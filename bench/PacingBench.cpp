// The real main loop with an empty scene: it should keep its rate, and sleep for the rest of the time.

#include "Measure.h"
#include "platform/Host.h"
#include "platform/desktop/DesktopPlatform.h"
#include "vantor/Vantor.h"

int main() {
    constexpr int WARM_UP_FRAMES = 30;
    constexpr int FRAMES = 180;

    const bench::ScratchFolder storage;
    platform::DesktopPlatform desktop(storage.path);
    const auto engine = vantor::makeRef<vantor::Vantor>(desktop);
    int frame = -WARM_UP_FRAMES;
    bench::Times start{};
    engine->mainLoop = [&] {
        if (frame == 0) start = bench::Times::now();
        if (frame++ < FRAMES) return;
        const bench::Times spent = bench::Times::now() - start;
        bench::report("idle_frames_per_second", FRAMES * 1000 / spent.wall);
        bench::report("idle_cpu_share", spent.cpu / spent.wall);
        desktop.host->exit();
    };
    return desktop.run(vantor::RefCounted::freeUnreferenced);
}
