#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

struct SDL_Window;

namespace platform {

class Gpu;
class Overlay;

// The largest area of the content's proportions that fits in the middle of a window, in whole pixels.
Rectangle letterbox(int contentWidth, int contentHeight, int windowWidth, int windowHeight);

// The window and its GL context. Frames are drawn at the stage's size, and scaled into the window if that differs.
class Screen {
public:
    enum class Use {
        PLAY,     // fits on the display, and waits for its refresh
        MEASURE,  // has exactly the stage's size, and never waits
    };

    // Throws when there is no display or no usable GPU.
    Screen(int width, int height, Use use);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    SDL_Window* window() const { return _window.get(); }
    // From a point of the window to whole stage pixels.
    Point toStage(Point inWindow) const;

    // Makes a new context if the last was lost.
    std::shared_ptr<Gpu> gpu();
    void loseContext();
    bool hasContext() const { return _drawing != nullptr; }

    // A frame is `beginFrame`, the engine's drawing, `drawOverlay` and `show`. Without a context these do nothing.
    void beginFrame();
    void drawOverlay(Overlay& overlay);
    // Gives the context up if the driver reports it lost.
    void show();
    // What has been drawn since `beginFrame`, at the stage's size.
    Bitmap readPixels();

private:
    struct Video {
        Video();
        ~Video();
    };
    struct Drawing;

    void openWindow();

    int _width;
    int _height;
    Use _use;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<Drawing> _drawing;
};

}  // namespace platform
