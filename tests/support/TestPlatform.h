#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "support/RecordingAudio.h"
#include "support/TestHttp.h"
#include "support/TestStage.h"

namespace test {

using platform::Millis;

constexpr Millis SECOND = 1000;
constexpr Millis MINUTE = 60 * SECOND;
constexpr Millis HOUR = 60 * MINUTE;
constexpr Millis DAY = 24 * HOUR;

// The built assets, which lie beside the test programs.
std::string assetsFolder();

// Makes the folders on the way too.
void writeFile(const std::string& path, std::string_view bytes);
// Empty when there is no such file.
std::string readFile(const std::string& path);

// A fresh folder that is removed with all that is in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

class VirtualClock final : public platform::Clock {
public:
    // Monday 2 March 2026, 10:00 UTC.
    static constexpr Millis START = 1'772'445'600'000;

    Millis epochMillis() const override { return epoch; }
    Millis monotonicMillis() const override { return monotonic; }
    Millis utcOffsetMillis(Millis) const override { return utcOffset; }

    void advance(Millis time) {
        epoch += time;
        monotonic += time;
    }

    Millis epoch = START;
    Millis monotonic = 0;
    Millis utcOffset = 0;
};

// Writes down what the game asked of it.
class TestHost final : public platform::Host {
public:
    std::string applicationId() const override { return "com.zentrae.skelvane"; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void exit() override { exited = true; }
    void fail(std::string_view message) override { failure = message; }

    bool keptAwake = false;
    bool exited = false;
    std::optional<std::string> failure;
    std::vector<std::string> openedUrls;
};

// A platform on a virtual clock, with seeded dice, the real assets and real files. Declare it before whatever uses it.
class TestPlatform : public platform::Platform {
public:
    // Without a storage folder it makes a temporary one.
    explicit TestPlatform(const std::string& storageFolder = {}, const platform::Device& profile = {});
    ~TestPlatform();

    VirtualClock& virtualClock() const { return static_cast<VirtualClock&>(*clock); }
    TestHttp& testHttp() const { return static_cast<TestHttp&>(*http); }
    TestStage& testStage() const { return static_cast<TestStage&>(*stage); }
    TestHost& testHost() const { return static_cast<TestHost&>(*host); }
    RecordingAudio& recordingAudio() const { return static_cast<RecordingAudio&>(*audio); }

    // Moves the clocks on, runs one turn of the loop and frees what was let go of.
    void turn(Millis elapsed = 0);
    // Runs whole frames, each a turn and then the stage's frame, a sixtieth of a second apart.
    void frame(int count = 1);
    // Runs one frame that comes this long after the last.
    void frameAfter(Millis elapsed);
    // Runs frames until this much time has passed.
    void play(Millis duration);
    // Those of ordinary length.
    std::int64_t framesRun() const { return _frames; }

private:
    TempFolder _ownStorage;
    Millis _frames = 0;
};

}  // namespace test
