#pragma once

#include <string>

namespace test {

// What a window manager would do to the game's window, or to the message box that it shows, on a virtual display that
// has none.
class WindowControls {
public:
    enum class Which { GAME, MESSAGE_BOX };

    // Throws when the window is not there.
    explicit WindowControls(const std::string& display, Which which = Which::GAME);
    static bool isShown(const std::string& display, Which which);
    ~WindowControls();
    WindowControls(const WindowControls&) = delete;
    WindowControls& operator=(const WindowControls&) = delete;

    void minimise() { setHidden(true); }
    void restore() { setHidden(false); }
    // As the close button in a title bar does.
    void askToClose();

private:
    void setHidden(bool hidden);

    void* _display;
    unsigned long _window = 0;
};

}  // namespace test
