// The peak memory of the real game, as a process of its own, against that of a bare window that only clears and
// swaps. Both run on one virtual X display with the same driver. The game loads a deep shelter and is dragged from
// outside, as a player would, until it has shown its bottom floor.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Measure.h"
#include "Shelters.h"
#include "desktop/VirtualDisplay.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/GlesGpu.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int ROUNDS = 3;
const std::string DEVICE_ID = "0123456789abcdef0123456789abcdef";
// Room for the whole stage, and the frame that the game leaves for a title bar.
constexpr int WIDTH = 1000, HEIGHT = 1100;
// Each drag goes most of the way up the window, and the camera flings on from there.
constexpr int DRAG_FROM = 700;
constexpr int DRAG_TO = 150;
constexpr int DRAG_STEPS = 8;
// Far more than the shelter is deep: the camera stops at its bottom.
constexpr int DRAGS = static_cast<int>(2 * bench::DEEP * skv::IContext::TILE_SIZE) / (DRAG_FROM - DRAG_TO);
// For the last fling to end and the floors at the bottom to be drawn.
constexpr auto SETTLING = 2s;
constexpr double FLOORS_A_FRAME = 0.25;

void waitFor(const std::function<bool()>& condition, const std::string& what) {
    for (const auto end = std::chrono::steady_clock::now() + 3min; !condition(); std::this_thread::sleep_for(20ms)) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("waited in vain for " + what);
    }
}

std::string readAll(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A program of its own, whose output goes to a file.
class Process {
public:
    Process(std::vector<std::string> words, const std::string& output) {
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failure = posix_spawnp(&_id, words.front().c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure) throw std::runtime_error("cannot start " + words.front());
    }
    ~Process() {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running() const { return waitpid(_id, nullptr, WNOHANG) == 0; }

    // The most memory that the process has held at once.
    double peakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(_id) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
        }
        throw std::runtime_error("no peak memory for a process");
    }

private:
    pid_t _id = 0;
};

// The virtual display, tall enough for the whole window, driven from outside.
class Display : public test::VirtualDisplay {
public:
    Display() : VirtualDisplay(WIDTH, HEIGHT) {}

    void xdotool(const std::string& commands) const {
        if (std::system(("DISPLAY=" + name + " xdotool " + commands + " >/dev/null").c_str()) != 0) {
            throw std::runtime_error("xdotool failed: " + commands);
        }
    }
};

std::string beside(const std::string& program) {
    return fs::canonical("/proc/self/exe").replace_filename(program);
}

std::vector<std::string> onDisplay(const Display& display, std::vector<std::string> program) {
    std::vector<std::string> words = {"env", "DISPLAY=" + display.name, "SDL_VIDEODRIVER=x11", "LANGUAGE=en"};
    words.insert(words.end(), program.begin(), program.end());
    return words;
}

double bareWindow(const Display& display, const test::TempFolder& scratch) {
    const std::string log = scratch.path() + "/bare.log";
    const Process bare(onDisplay(display, {beside("bare_window")}), log);
    waitFor(
        [&] {
            if (!bare.running()) throw std::runtime_error("the bare window failed:\n" + readAll(log));
            return readAll(log).find("shown") != std::string::npos;
        },
        "the bare window");
    return bare.peakMegabytes();
}

void saveDeepShelter(const std::string& folder) {
    std::ofstream(folder + "/device-id") << DEVICE_ID;
    test::TestPlatform idle(folder, {.uid = DEVICE_ID});
    const test::SavedShelter shelter = test::fullShelter(bench::DEEP, std::time(nullptr) * test::SECOND);
    shelter->deviceId = DEVICE_ID;
    skv::SaveFile file(idle);
    file.open();
    file.write(*shelter);
}

double deepGame(const Display& display, const test::TempFolder& scratch) {
    const test::TempFolder data;
    saveDeepShelter(data.path());
    const std::string log = scratch.path() + "/game.log";
    const Process game(onDisplay(display, {beside("skelvane"), "--data-dir", data.path()}), log);
    waitFor(
        [&] {
            if (!game.running()) throw std::runtime_error("the game failed:\n" + readAll(log));
            return readAll(log).find("game started") != std::string::npos;
        },
        "the game to start");
    display.xdotool("search --sync --name Skelvane windowmove --sync 0 0 windowfocus --sync");
    std::string drag = platform::concat("mousemove --sync ", 320, ' ', DRAG_FROM, " mousedown 1");
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        drag += platform::concat(" mousemove --sync 320 ", DRAG_FROM - (DRAG_FROM - DRAG_TO) * step / DRAG_STEPS);
    }
    drag += " mouseup 1 sleep 0.1";
    for (int number = 0; number < DRAGS; ++number) display.xdotool(drag);
    std::this_thread::sleep_for(SETTLING);
    if (!game.running()) throw std::runtime_error("the game failed:\n" + readAll(log));
    return game.peakMegabytes();
}

// What the pictures themselves need on the GPU: the same shelter in this process, looked at floor by floor down to
// its bottom, and the sizes of all the textures that it uploaded.
double texturesOfDeepGame(const Display& display) {
    setenv("DISPLAY", display.name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const test::TempFolder data;
    saveDeepShelter(data.path());
    platform::DesktopPlatform desktop(data.path());
    std::optional<skv::Main> main;
    double floor = 1;
    const int status = desktop.run([&] {
        vantor::RefCounted::freeUnreferenced();
        if (!main) return main.emplace(desktop), void();
        if (!main->game()->context.gameStarted) return;
        bench::lookAtFloor(*main->game(), floor += FLOORS_A_FRAME);
        if (floor >= bench::DEEP) desktop.host->exit();
    });
    if (status != 0) throw std::runtime_error("the game in this process failed");
    return double(platform::GlesGpu::uploadedTextureBytes()) / (1 << 20);
}

}  // namespace

int main() {
    const platform::LogRedirect log(bench::showErrors);
    const test::TempFolder scratch;
    const Display display;
    std::vector<double> bare;
    std::vector<double> game;
    std::vector<double> over;
    for (int round = 0; round < ROUNDS; ++round) {
        bare.push_back(bareWindow(display, scratch));
        game.push_back(deepGame(display, scratch));
        over.push_back(game.back() - bare.back());
    }
    bench::report("memory_bare_window_mb", bench::median(bare));
    bench::report("memory_game_peak_mb", bench::median(game));
    bench::report("memory_over_bare_window_mb", bench::median(over));
    bench::report("memory_over_bare_window_spread_mb", std::ranges::max(over) - std::ranges::min(over));
    bench::report("memory_textures_uploaded_mb", texturesOfDeepGame(display));
}
