#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"
#include "vantor/Ref.h"

namespace {

class FreeBetweenTests : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { vantor::RefCounted::freeUnreferenced(); }
};

}  // namespace

// The GPU driver keeps a few blocks for the life of the process. Once it is unloaded the leak checker would take them
// for leaks, and could not say whose they are, so libraries stay loaded.
extern "C" int dlclose(void*) {
    return 0;
}

// The window system's message bus keeps a buffer too.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

// The leak checker follows the thread-local blocks that the C library hands out late, for libraries that the window
// system loads, by watching each request for one. With this C library it can note a block that starts a few kilobytes
// above address zero, and its scan of that block at exit then crashes the checker after the tests have passed. Without
// the watch those blocks go unscanned: memory reachable only from one of them would be reported as a leak, and none is.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Set SKELVANE_TEST_LOG to see the game's log.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A program that fails shows a message box on any display it finds; a test that wants one gives its own.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool verbose = std::getenv("SKELVANE_TEST_LOG");
    const platform::LogRedirect redirect([verbose](platform::LogLevel level, const std::string& line) {
        if (level == platform::LogLevel::ERROR) ADD_FAILURE() << "Logged error: " << line;
        if (verbose) std::puts(line.c_str());
    });

    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreeBetweenTests);
    return RUN_ALL_TESTS();
}
