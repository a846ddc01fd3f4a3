#pragma once

#include <string>

namespace test {

// What a window manager would do to the game's window, on a virtual display that has none.
class WindowControls {
public:
    explicit WindowControls(const std::string& display);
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
