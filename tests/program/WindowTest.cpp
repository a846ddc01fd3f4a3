// The real program in a real window on a virtual X display, played from outside with xdotool.

#include <gtest/gtest.h>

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

TEST_F(InAWindow, ClicksAndEscapeReachTheGameAndClosingSavesIt) {
    const SavedShelter shelter = fullShelter(2, std::time(nullptr) * SECOND);
    data.save(shelter);
    start();
    waitFor([&] { return coloursShown() > 5; }, "a picture");

    // The bakery, and then the place for a new floor, whose grey window covers the brown earth until Escape closes it.
    const auto earthShows = [&] {
        const std::uint32_t blue = display.colorAt(22, 380) & 0xFF;
        return blue < 0x60;
    };
    // The splash is a picture too: the earth shows once the shelter is there to take the clicks.
    waitFor(earthShows, "the shelter");
    xdotool("sleep 0.5 mousemove 210 300 click 1 sleep 0.5 mousemove 210 400 click 1");
    waitFor([&] { return !earthShows(); }, "the window to open");
    xdotool("key Escape");
    waitFor(earthShows, "the window to close");

    EXPECT_EQ(program->end(SIGTERM), 0) << program->log();
    EXPECT_GT(data.saved()->currencies->gold, shelter->currencies->gold);
}

TEST_F(InAWindow, MinimisingSavesAndClosingTheWindowSavesAndEnds) {
    data.save(fullShelter(3, std::time(nullptr) * SECOND));
    start();
    waitFor([&] { return coloursShown() > 5; }, "a picture");
    // Every save adds the time played since the one before, so each save leaves its mark.
    const auto hoursPlayed = [&] {
        for (const auto& achievement : data.saved()->achievements) {
            if (achievement->id == skv::SkelAchievements::ACHI22) return achievement->progressStatus1;
        }
        return 0.0;
    };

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

}  // namespace
}  // namespace test
