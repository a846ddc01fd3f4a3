#pragma once

#include <optional>

#include "platform/Stage.h"
#include "platform/desktop/Screen.h"

union SDL_Event;

namespace platform {

class Loop;

// The stage in a window, with the mouse and the keyboard for input.
class DesktopStage final : public Stage {
public:
    DesktopStage(const Device& device, Host& host, Overlay& overlay, Loop& loop, Screen::Use use = Screen::Use::PLAY);

    void requestGpu() override;
    std::size_t privateMemory() const override;

    // Takes the mouse, key and text events, and ignores the rest.
    void handle(const SDL_Event& event);
    // Ends a press that is still held, for when its release will not be seen.
    void releaseMouse();
    void runFrame();

    Screen& screen() { return _screen; }

private:
    void onMouseButton(bool down, Point at);
    void onKey(const SDL_Event& event);
    void flushMotion();
    bool onStage(Point point) const;

    Host& _host;
    Loop& _loop;
    Screen _screen;
    bool _mouseDown = false;
    // Where the engine last heard of the mouse, and where it has gone since.
    Point _mouse;
    std::optional<Point> _motion;
};

}  // namespace platform
