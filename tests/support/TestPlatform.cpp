/*
 * Builds a platform whose time moves only when a test moves it, and gives tests their file
 * helpers. `turn` is the basic step: clock, loop, then freeing. A frame adds the stage's work to a
 * turn, and `play` repeats frames until the clock reaches its end.
 */
#include "support/TestPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/DeviceExtension.h"
#include "platform/Extensions.h"
#include "platform/Notifications.h"
#include "platform/Overlay.h"
#include "platform/Stores.h"
#include "platform/desktop/FreeTypeGlyphs.h"
#include "platform/desktop/Sqlite.h"
#include "vantor/Ref.h"

namespace test {

namespace fs = std::filesystem;

std::string assetsFolder() {
    // Found from the running program's own path, so the working folder does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void writeFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    // A file that did not open adds nothing and only sets a fail flag on `bytes`, so a missing
    // file and an empty one look the same.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "skelvane-test-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so _path is right from here on.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

TestPlatform::TestPlatform(const std::string& storageFolder, const platform::Device& profile) {
    // The order matters: the loop needs the clock, and the stage reads the device, host, overlay
    // and loop from this platform as it is made.
    clock = std::make_shared<VirtualClock>();
    random = std::make_shared<platform::Random>(1);
    loop = std::make_shared<platform::Loop>(*clock);
    files =
        std::make_shared<platform::Files>(assetsFolder(), storageFolder.empty() ? _ownStorage.path() : storageFolder);
    device = std::make_shared<platform::Device>(profile);
    host = std::make_shared<TestHost>();
    overlay = std::make_shared<platform::Overlay>();
    stage = std::make_shared<TestStage>(*this);
    glyphs = std::make_shared<platform::FreeTypeGlyphs>(*files);
    audio = std::make_shared<RecordingAudio>(*loop);
    extensions = std::make_shared<platform::Extensions>();
    stores = std::make_shared<platform::Stores>(*loop);
    push = std::make_shared<platform::Push>(*loop, *device);
    localNotifications = std::make_shared<platform::LocalNotifications>();
    deviceExtension = std::make_shared<platform::DeviceExtension>();
    sql = std::make_shared<platform::Sqlite>();
    http = std::make_shared<TestHttp>(*loop);
}

TestPlatform::~TestPlatform() {
    // Tasks still queued may hold references, so they go before the freeing, while the platform's
    // services still exist.
    loop->clear();
    vantor::RefCounted::freeUnreferenced();
}

void TestPlatform::turn(Millis elapsed) {
    // The clock moves first, so that the loop's turn already sees the new time.
    virtualClock().advance(elapsed);
    loop->turn();
    vantor::RefCounted::freeUnreferenced();
}

void TestPlatform::frame(int count) {
    constexpr Millis RATE = 60;
    // Whole milliseconds cannot hold a sixtieth of a second, so each length is the difference of
    // two rounded totals: 16, 17, 17, and so on. Sixty frames make exactly 1000.
    for (int i = 0; i < count; ++i, ++_frames) frameAfter((_frames + 1) * SECOND / RATE - _frames * SECOND / RATE);
}

void TestPlatform::frameAfter(Millis elapsed) {
    turn(elapsed);
    testStage().runFrame();
    vantor::RefCounted::freeUnreferenced();
}

void TestPlatform::play(Millis duration) {
    // Only whole frames run, so the end may be passed: 20 ms on a new platform takes two frames,
    // 33 ms. Zero runs none.
    for (const Millis end = clock->monotonicMillis() + duration; clock->monotonicMillis() < end;) frame();
}

}  // namespace test
