#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/Input.h"
#include "platform/Signal.h"

namespace platform {

class Gpu;
class Host;
class Overlay;
struct Device;

// The surface that the game draws on and takes its input from. It is never scaled, and starts at the top left.
class Stage {
public:
    static constexpr double DEFAULT_FRAME_RATE = 60;

    Stage(const Device& device, Host& host, Overlay& overlay);
    virtual ~Stage() = default;

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    int fullScreenWidth() const { return _fullScreenWidth; }
    int fullScreenHeight() const { return _fullScreenHeight; }

    double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond);

    // Asks for a GPU context. `gpuCreated` answers on a later turn, and again whenever a lost one has been replaced.
    virtual void requestGpu() = 0;
    // The memory that the process has to itself, in bytes.
    virtual std::size_t privateMemory() const = 0;

    Signal<> frameStarted;
    Signal<> resized;
    Signal<const PointerEvent&> pointer;
    Signal<const std::shared_ptr<Gpu>&> gpuCreated;

    bool hasMouseCursor = true;
    // Whether fingers arrive as single touch points.
    bool touchPointMode = false;

    // What an implementation feeds in. Input goes to the overlay first; an error in a handler is logged.
    void sendPointer(const PointerEvent& event);
    void sendKey(const KeyEvent& event);
    void sendText(std::string_view text);
    void sendResize(int width, int height);

protected:
    void sendFrame();
    void sendGpu(const std::shared_ptr<Gpu>& gpu);
    Overlay& overlay() const { return _overlay; }

private:
    Host& _host;
    Overlay& _overlay;
    int _fullScreenWidth;
    int _fullScreenHeight;
    int _stageWidth;
    int _stageHeight;
    double _frameRate = DEFAULT_FRAME_RATE;
};

}  // namespace platform
