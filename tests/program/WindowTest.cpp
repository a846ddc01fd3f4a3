// The real program in a real window on a virtual X display, played from outside with xdotool.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/VirtualDisplay.h"
#include "enums/SkelAchievements.h"
#include "play/FullShelter.h"
#include "program/Program.h"
#include "program/WindowControls.h"
#include "support/TestServer.h"

namespace test {
namespace {

int mentions(const std::string& text, const std::string& words) {
    int count = 0;
    for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + words.size())) ++count;
    return count;
}

struct Spot {
    int x;
    int y;
};

// The menu's grey frame, on both sides of the screen and below, and the red of its close button in the corner.
constexpr std::uint32_t MENU_GREY = 0xB7C4CA;
constexpr std::array MENU_FRAME = {Spot{10, 240}, Spot{310, 240}, Spot{160, 470}};
constexpr std::uint32_t CLOSE_RED = 0xEE5B43;
constexpr Spot CLOSE_BUTTON = {300, 22};
// A window slides in within half a second.
constexpr auto LONGER_THAN_A_SLIDE = std::chrono::milliseconds(800);

bool near(std::uint32_t colour, std::uint32_t wanted) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(int((colour >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 8) return false;
    }
    return true;
}

class InAWindow : public testing::Test {
protected:
    // The window is half the stage's size, in the display's corner.
    void start() {
        program.emplace(data, server, std::vector<std::string>{"DISPLAY=" + display.name, "SDL_VIDEODRIVER=x11"});
        xdotool("search --name Skelvane windowmove 0 0 windowsize --sync 320 480 windowfocus");
    }

    void xdotool(const std::string& commands) const {
        ASSERT_EQ(std::system(("DISPLAY=" + display.name + " xdotool " + commands).c_str()), 0);
    }

    int coloursShown() const {
        std::set<std::uint32_t> colours;
        for (int y = 10; y < 480; y += 20) colours.insert(display.colorAt(y * 2 / 3, y));
        return static_cast<int>(colours.size());
    }

    bool shows(Spot spot, std::uint32_t colour) const { return near(display.colorAt(spot.x, spot.y), colour); }

    // Every save adds the time played since the one before, so each save leaves its mark.
    double hoursPlayed() const {
        for (const auto& achievement : data.saved()->achievements) {
            if (achievement->id == skv::SkelAchievements::ACHI22) return achievement->progressStatus1;
        }
        return 0.0;
    }

    const VirtualDisplay display;
    const TestServer server;
    const DataFolder data;
    std::optional<Program> program;
};

TEST_F(InAWindow, AFirstRunShowsItsIntroAndEndsWithoutSaving) {
    start();
    waitFor([&] { return coloursShown() > 5; }, "a picture");
    EXPECT_EQ(program->end(SIGTERM), 0) << program->log();
    EXPECT_FALSE(data.saved());
}

// The view drops from the sky at the start, at the pace of the frames, and residents walk about: so the clicks go to
// the menu, which stands still in the middle of the screen whatever lies beneath it.
TEST_F(InAWindow, ClicksAndEscapeReachTheGameAndClosingSavesIt) {
    data.save(fullShelter(2, std::time(nullptr) * SECOND));
    start();
    const auto menuShows = [&] {
        return std::ranges::all_of(MENU_FRAME, [&](Spot spot) { return shows(spot, MENU_GREY); });
    };
    xdotool("key Escape");
    waitFor(menuShows, "the menu to open");
    // The menu rises past its place and comes back, so its close button crosses the spot before it stays there: it has
    // come to rest once the button has stood there for longer than the whole slide takes.
    std::optional<std::chrono::steady_clock::time_point> closeShownSince;
    waitFor(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            if (!shows(CLOSE_BUTTON, CLOSE_RED)) {
                closeShownSince.reset();
                return false;
            }
            if (!closeShownSince) closeShownSince = now;
            return now - *closeShownSince > LONGER_THAN_A_SLIDE;
        },
        "the menu to come to rest");
    xdotool(platform::concat("mousemove ", CLOSE_BUTTON.x, ' ', CLOSE_BUTTON.y, " click 1"));
    waitFor([&] { return !menuShows(); }, "the menu to close");

    const double before = hoursPlayed();
    EXPECT_EQ(program->end(SIGTERM), 0) << program->log();
    EXPECT_GT(hoursPlayed(), before);
}

TEST_F(InAWindow, MinimisingSavesAndClosingTheWindowSavesAndEnds) {
    data.save(fullShelter(3, std::time(nullptr) * SECOND));
    start();
    waitFor([&] { return coloursShown() > 5; }, "a picture");

    WindowControls controls(display.name);
    controls.minimise();
    waitFor([&] { return hoursPlayed() > 0; }, "the save on minimising");
    const double minimised = hoursPlayed();

    // Closing a minimised game saves nothing more, so the close waits until the game has heard of the restore.
    const auto timesActive = [&] { return mentions(program->log(), "the game is active"); };
    const int before = timesActive();
    controls.restore();
    waitFor([&] { return timesActive() > before; }, "the game to hear of the restore");
    controls.askToClose();
    EXPECT_EQ(program->awaitEnd(), 0) << program->log();
    EXPECT_GT(hoursPlayed(), minimised);
}

// A save that another program writes in, under a lock that it holds until it lets go of it.
std::shared_ptr<void> holdSave(const std::string& folder) {
    sqlite3* opened = nullptr;
    sqlite3_open((folder + "/state.db").c_str(), &opened);
    const std::shared_ptr<sqlite3> save(opened, sqlite3_close);
    EXPECT_EQ(sqlite3_exec(opened, "CREATE TABLE his (a); BEGIN EXCLUSIVE; INSERT INTO his VALUES (1)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(opened);
    return save;
}

// Started from its icon, the game has nobody reading what it prints: when it cannot start, it says why in a message box
// too, and ends once that is closed.
TEST(Refusal, AGameThatCannotStartSaysWhyInAMessageBoxToo) {
    struct Case {
        const char* name;
        // Makes it so, and answers what must be held for as long as the case runs.
        std::function<std::shared_ptr<void>(const std::string& folder)> make;
        std::vector<std::string> options;
        // Given the data folder.
        std::function<std::string(const std::string& folder)> says;
        int status;
    };
    const Case cases[] = {
        {"an option that it does not know",
         [](const std::string&) { return nullptr; },
         {"--unknown"},
         [](const std::string&) {
             return "The following argument was not expected: --unknown\nRun with --help for more information.";
         },
         static_cast<int>(CLI::ExitCodes::ExtrasError)},
        {"a storage that others may write",
         [](const std::string& folder) {
             chmod(folder.c_str(), 0777);
             return nullptr;
         },
         {},
         [](const std::string& folder) {
             return platform::concat("skelvane: Skelvane cannot save in ", folder, ": ", folder,
                                     " may be written by others than its owner");
         },
         1},
        {"a save that another program holds, found once the window is open",
         holdSave,
         {},
         [](const std::string&) { return "Cannot open the saved game: database is locked"; },
         1},
    };
    const VirtualDisplay display;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const DataFolder data;
        const std::shared_ptr<void> held = each.make(data.path());
        Program program(data, {"DISPLAY=" + display.name, "SDL_VIDEODRIVER=x11"}, each.options, Program::Unawaited{});
        std::optional<int> early;
        waitFor(
            [&] {
                early = program.endedWith();
                return early || WindowControls::isShown(display.name, WindowControls::Which::MESSAGE_BOX);
            },
            "a message box");
        if (early) {
            ADD_FAILURE() << "it ended without one:\n" << program.log();
            continue;
        }
        EXPECT_NE(program.log().find(each.says(data.path()) + '\n'), std::string::npos) << program.log();
        WindowControls(display.name, WindowControls::Which::MESSAGE_BOX).askToClose();
        const int status = program.awaitEnd();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == each.status) << status;
    }
}

}  // namespace
}  // namespace test
