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
    double loopStart = 0;
    engine->mainLoop = [&] {
        // The loop's own thread is told apart, since a software GPU does its work in this process too.
        const double loopTime = bench::millis(CLOCK_THREAD_CPUTIME_ID);
        if (frame == 0) {
            start = bench::Times::now();
            loopStart = loopTime;
        }
        if (frame++ < FRAMES) return;
        const bench::Times spent = bench::Times::now() - start;
        bench::report("idle_frames_per_second", FRAMES * 1000 / spent.wall);
        bench::report("idle_cpu_share", spent.cpu / spent.wall);
        bench::report("idle_loop_cpu_share", (loopTime - loopStart) / spent.wall);
        desktop.host->exit();
    };
    return desktop.run(vantor::RefCounted::freeUnreferenced);
}
