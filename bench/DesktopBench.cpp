// The real main loop with a full, deep shelter: how long it takes to start, the memory that it holds once every floor
// has been on the screen, and what it costs while minimised.

#include <SDL.h>
#include <unistd.h>

#include <fstream>

#include "Measure.h"
#include "Shelters.h"
#include "platform/desktop/DesktopPlatform.h"

namespace {

using bench::Times;

constexpr int EMPTY_FRAMES = 30;
constexpr double FLOORS_A_FRAME = 0.25;
constexpr double MINIMISED_MILLIS = 10'000;

double residentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void minimise() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
}

}  // namespace

int main() {
    const platform::LogRedirect log(bench::showErrors);
    const bench::ScratchFolder storage;
    const Times beforeWindow = Times::now();
    platform::DesktopPlatform desktop(storage.path);
    const Times opening = Times::now() - beforeWindow;

    std::optional<skv::Main> main;
    double emptyWindow = 0;
    int frame = 0;
    double floor = 1;
    Times mark{};
    // Each runs at the end of every frame, until it answers that it is done.
    const std::vector<std::function<bool()>> stages = {
        [&] { return ++frame == EMPTY_FRAMES; },
        [&] {
            emptyWindow = residentMegabytes();
            bench::saveFullShelter(desktop, bench::DEEP);
            mark = Times::now() - opening;
            main.emplace(desktop);
            return true;
        },
        [&] { return main->game()->context.gameStarted; },
        [&] {
            bench::report("start_up_ms", (Times::now() - mark).wall);
            bench::report("start_up_cpu_ms", (Times::now() - mark).cpu);
            return true;
        },
        [&] {
            bench::lookAtFloor(*main->game(), floor += FLOORS_A_FRAME);
            return floor >= bench::DEEP;
        },
        [&] {
            bench::report("memory_empty_window_mb", emptyWindow);
            bench::report("memory_over_empty_window_mb", residentMegabytes() - emptyWindow);
            minimise();
            return true;
        },
        [&] {
            mark = Times::now();
            return true;
        },
        [&] { return (Times::now() - mark).wall > MINIMISED_MILLIS; },
        [&] {
            const Times spent = Times::now() - mark;
            bench::report("minimised_cpu_percent", 100 * spent.cpu / spent.wall);
            desktop.host->exit();
            return true;
        },
    };
    auto stage = stages.begin();
    return desktop.run([&] {
        vantor::RefCounted::freeUnreferenced();
        if (stage != stages.end() && (*stage)()) ++stage;
    });
}
