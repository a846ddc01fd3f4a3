#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/Game.h"
#include "app/Main.h"
#include "play/SavedShelter.h"
#include "shelter/Level.h"
#include "ui/windows/WindowManager.h"

namespace vantor {
class TextField;
}

namespace test {

class TestServer;

// Everything of one class in a tree, in tree order.
template <class T>
std::vector<T*> findAll(vantor::DisplayObject& root) {
    std::vector<T*> found;
    if (auto* match = vantor::as<T>(&root)) found.push_back(match);
    for (const auto& child : root.children()) std::ranges::copy(findAll<T>(*child), std::back_inserter(found));
    return found;
}

// Someone with a device, on which the real game runs with the real content and a storage folder of its own.
// Taps go through the real touch path, so a covered or dimmed thing cannot be tapped. What cannot be done throws,
// which fails the test with a list of what was on the screen.
class Player {
public:
    Player();
    ~Player();

    // These take effect at the next start.
    platform::Device device;
    skv::Config::Table settings;
    std::uint64_t seed = 1;
    // Without one the game is offline.
    TestServer* server = nullptr;
    // Runs on each new platform, before the game does.
    std::function<void(TestPlatform&)> prepare;

    // Starts the game and waits until it has loaded; on a first run, that is the intro's first caption.
    void start();
    void start(const SavedShelter& shelter);
    // Starts it and runs no frame.
    void launch();
    // Closes the game, which saves.
    void quit();
    // Ends it with no warning.
    void kill();
    void restart(Millis away = 0);
    void minimise(Millis away = 0);
    // What the next start would load; null when nothing is saved.
    vantor::Ref<skv::PlayerState> saved();

    TestPlatform& platform() const { return *_platform; }
    skv::Game& game() const { return *_main->game(); }
    skv::Context& context() const { return game().context; }
    skv::Level& level() const { return *game().level; }
    skv::WindowManager& windows() const { return context().windowManager(); }
    skv::PlayerState& state() const { return context().playerState(); }
    skv::CurrencyManager& money() const { return context().currencyManager(); }
    // Counted from 1.
    skv::Floor& floor(int number) const;
    template <class Kind>
    Kind& floor(int number) const {
        return dynamic_cast<Kind&>(floor(number));
    }

    // Plays every frame.
    void wait(Millis time);
    // Jumps the clocks, then plays a few frames. What moves by the frame stays where it was.
    void skip(Millis time);
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   Millis limit = 30 * SECOND);
    // Waits for the window to be on top, and to have slid in.
    template <class WindowClass>
    WindowClass& window() {
        return dynamic_cast<WindowClass&>(window(WindowClass::NAME));
    }
    skv::Window& window(skv::WindowName name);
    void waitForNoWindow();

    // Points are in design pixels.
    void tapAt(vantor::Point point);
    void press(vantor::Point point);
    void release(vantor::Point point);
    void drag(vantor::Point from, vantor::Point to, int frames = 10);
    // Taps a spot at which the object, or a part of it, is what the finger hits.
    void tap(vantor::DisplayObject& object);
    void tap(vantor::DisplayObject* object);
    // Taps the topmost words that can be seen. A text id also matches its text with the parameters filled in.
    void tapText(const skv::Caption& caption);
    // Brings the floor to the middle of the screen if it is not in view, and taps it.
    void tapFloor(int number);
    void scrollToFloor(int number);
    void pressBack();
    void type(std::string_view text);

    // Where the object can be tapped just now.
    std::optional<vantor::Point> reach(vantor::DisplayObject& object) const;
    vantor::DisplayObject* hitAt(vantor::Point point) const;
    bool sees(const skv::Caption& caption) const { return findText(caption); }
    // What is written on the screen, from the bottom layer up.
    std::vector<vantor::TextField*> textFields() const;
    std::string describeScreen() const;
    // The events that wait to be sent to the statistics host and mention all these words, as JSON.
    std::vector<std::string> statistics(const std::vector<std::string>& words) const;
    void saveScreenshot(const std::string& path);

private:
    vantor::TextField* findText(const skv::Caption& caption) const;
    vantor::Point onDevice(vantor::Point point) const;
    [[noreturn]] void giveUp(std::string_view why) const;

    TempFolder _storage;
    Millis _epoch = VirtualClock::START;
    int _starts = 0;
    std::unique_ptr<TestPlatform> _platform;
    std::unique_ptr<skv::Main> _main;
};

// The window's topmost button on the right.
skv::SkelButton& closeButtonOf(skv::Window& window);

// A fixture in which the player's verbs can be used bare.
class PlayTest : public testing::Test, public Player {};

// The phones and tablets that the game is laid out for.
platform::Device iPhone();
platform::Device iPad();
platform::Device androidPhone();
platform::Device kindleFire();

}  // namespace test
