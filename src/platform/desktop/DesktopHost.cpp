/*
 * Drives the program from start to exit on SDL. Each round of the main loop takes the waiting
 * window and input events, turns the task loop, draws a frame while the window is not minimised,
 * and sleeps until the next deadline. A request to stop, from the window, a signal, exit() or
 * fail(), ends up in one flag that the loop checks between these steps. Links are checked here
 * before they go to the system or to the local pages.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/desktop/DesktopStage.h"
#include "platform/desktop/LocalPages.h"

namespace platform {
namespace {

constexpr double TURNS_PER_SECOND_MINIMISED = 10;
// Enough for any chain of answers that saving sets off, and an end to one that feeds itself.
constexpr int MOST_CLOSING_TURNS = 100;

volatile std::sig_atomic_t stopSignalled = 0;

// Sleeps from one frame's deadline to the next. Time that was lost is not made up for.
class Pacer {
public:
    void wait(double perSecond) {
        const auto period = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1 / perSecond));
        // The deadline never lags more than one period behind the clock. At 60 per second a period
        // is about 17 ms, so after a stall of 500 ms this returns at once, and the next deadline
        // counts from 17 ms ago, not from 500.
        _deadline = std::max(_deadline + period, Steady::now() - period);
        std::this_thread::sleep_until(_deadline);
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _deadline = Steady::now();
};

}  // namespace

bool isOpenableUrl(std::string_view url) {
    static constexpr std::string_view SCHEMES[] = {"http://", "https://", "market://",
                                                   "amzn://", "itms://",  "itms-apps://"};
    // Schemes are compared in lower case, so one written in capitals passes too. Control
    // characters such as a line break are refused anywhere; the letter is taken as unsigned so
    // that UTF-8 bytes above 127 do not count as negative.
    const std::string lower = asciiLower(url);
    return std::ranges::any_of(SCHEMES, [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

void tellFailure(std::string_view message) {
    const std::string text(message);
    std::fprintf(stderr, "%s\n", text.c_str());
    // Without a display, SDL would still try the helper programs that it shows its boxes with, and they would say on
    // stderr that they found none.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skelvane", text.c_str(), nullptr);
}

DesktopHost::DesktopHost() {
    // A signal caught during an earlier host's life must not end this one.
    stopSignalled = 0;
    // SDL would otherwise install its own handlers for SIGINT and SIGTERM. The ones below only set
    // a flag, which handleEvents reads on its next call.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { stopSignalled = 1; });
}

void DesktopHost::setKeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// Defined here, where LocalPages is a complete type, as the unique_ptr needs it to delete one.
DesktopHost::~DesktopHost() = default;

void DesktopHost::keepLocalPages(Http& http, Files& files, const std::string& storageFolder) {
    _localPages = std::make_unique<LocalPages>(http, files, storageFolder, [](const std::string& file) {
        if (SDL_OpenURL(file.c_str()) != 0) logInfo("A link could not be opened:", SDL_GetError());
    });
}

void DesktopHost::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) return logInfo("A link was not opened, since it leads to neither the web nor a store");
    if (_localPages && LocalPages::isLocal(url)) return _localPages->open(url);
    if (SDL_OpenURL(std::string(url).c_str()) != 0) logInfo("A link could not be opened:", SDL_GetError());
}

void DesktopHost::fail(std::string_view message) {
    // Only the first failure is shown to the player; later ones still end the loop.
    if (!std::exchange(_failed, true)) tellFailure(message);
    _ending = true;
}

int DesktopHost::run(DesktopStage& stage, Loop& loop, const std::function<void()>& endOfFrame) {
    Pacer pacer;
    for (handleEvents(stage); !_ending; handleEvents(stage)) {
        loop.turn();
        // A task in the turn above may have called exit() or fail(), and then no further frame is
        // drawn.
        if (_active && !_ending) stage.runFrame();
        endOfFrame();
        pacer.wait(_active ? stage.frameRate() : TURNS_PER_SECOND_MINIMISED);
    }
    // Work posted while closing, such as by the deactivation handler, still gets its turns, but
    // not after a failure.
    for (int turn = 0; turn < MOST_CLOSING_TURNS && !_failed && loop.hasPostedTasks(); ++turn) loop.turn();
    return _failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void DesktopHost::handleEvents(DesktopStage& stage) {
    bool closing = stopSignalled;
    for (SDL_Event event; !_ending && !closing && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            closing = true;
        } else if (event.type != SDL_WINDOWEVENT) {
            // Input is dropped while minimised.
            if (_active) stage.handle(event);
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            // The button's release would be dropped once inactive, so the press is ended first,
            // before the deactivation handler runs.
            stage.releaseMouse();
            setActive(false);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                   event.window.event == SDL_WINDOWEVENT_SHOWN) {
            setActive(true);
        }
    }
    if (closing && !_ending) {
        // The handler runs before the loop ends, so that what it posts is met by the closing turns
        // in run().
        setActive(false);
        _ending = true;
    }
}

void DesktopHost::setActive(bool active) {
    // Repeated calls with the same state do nothing, so closing a minimised window does not
    // deactivate the game twice.
    if (std::exchange(_active, active) == active) return;
    logInfo(active ? "the game is active" : "the game is inactive");
    // A copy, since the handler may replace itself.
    if (const std::function<void()> notice = active ? onActivate : onDeactivate) logErrorsOf(notice);
}

}  // namespace platform
