// The real game as a process of its own, with a shelter of ten floors on the screen and nobody touching it: the
// processor time of all its threads, and of the main thread and the GPU driver's threads apart.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "Measure.h"
#include "Shelters.h"
#include "platform/desktop/SystemClock.h"
#include "play/FullShelter.h"
#include "program/Program.h"
#include "support/TestServer.h"

namespace {

using namespace std::chrono_literals;

// Time for the pictures that come one a frame, and for what the start shows, before the game is left alone.
constexpr auto SETTLING = 5s;
constexpr auto WINDOW = 2s;
constexpr int WINDOWS = 5;
// Software GL draws in threads of these names.
constexpr std::string_view DRIVER_THREAD = "llvmpipe";

// Processor time so far in milliseconds, from a /proc stat file, with the name that it gives.
std::pair<std::string, double> cpuMillis(const std::string& statFile) {
    std::ifstream file(statFile);
    std::string line;
    std::getline(file, line);
    // The name stands in brackets and may hold blanks.
    const std::size_t open = line.find('(');
    const std::size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) return {};
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // The state, then ten more fields, come before user and system time.
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return {line.substr(open + 1, close - open - 1), (user + system) * 1000 / double(sysconf(_SC_CLK_TCK))};
}

struct Reading {
    double wall = 0;
    double process = 0;
    // By thread id.
    std::map<std::string, std::pair<std::string, double>> threads;
};

Reading read(pid_t id) {
    Reading reading{bench::millis(CLOCK_MONOTONIC), cpuMillis(platform::concat("/proc/", id, "/stat")).second, {}};
    std::error_code ended;
    for (const auto& task : std::filesystem::directory_iterator(platform::concat("/proc/", id, "/task"), ended)) {
        reading.threads[task.path().filename()] = cpuMillis(task.path() / "stat");
    }
    return reading;
}

}  // namespace

int main() {
    const test::DataFolder data;
    data.save(test::fullShelter(bench::SHALLOW, platform::SystemClock().epochMillis()));
    const test::TestServer server;
    test::Program game(data, server);
    std::this_thread::sleep_for(SETTLING);

    std::vector<double> process;
    std::vector<double> main;
    std::vector<double> driver;
    std::size_t threads = 0;
    for (int window = 0; window < WINDOWS; ++window) {
        const Reading before = read(game.id());
        std::this_thread::sleep_for(WINDOW);
        const Reading after = read(game.id());
        const double wall = after.wall - before.wall;
        process.push_back(100 * (after.process - before.process) / wall);

        double mainMillis = 0;
        double driverMillis = 0;
        for (const auto& [thread, named] : after.threads) {
            const auto earlier = before.threads.find(thread);
            const double spent = named.second - (earlier == before.threads.end() ? 0 : earlier->second.second);
            if (thread == std::to_string(game.id())) mainMillis += spent;
            if (named.first.starts_with(DRIVER_THREAD)) driverMillis += spent;
        }
        main.push_back(100 * mainMillis / wall);
        driver.push_back(100 * driverMillis / wall);
        threads = std::max(threads, after.threads.size());
    }
    bench::report("idle_process_cpu_percent", bench::median(process));
    bench::report("idle_process_cpu_percent_spread", std::ranges::max(process) - std::ranges::min(process));
    bench::report("idle_main_thread_cpu_percent", bench::median(main));
    bench::report("idle_gpu_driver_threads_cpu_percent", bench::median(driver));
    bench::report("idle_threads", double(threads));
}
