/*
 * Passes what the platform layer feeds in on to the game as signals. The overlay gets pointer and
 * key events first, and one that it takes goes no further. Each send method runs its handlers
 * inside logErrorsOf.
 */
#include "platform/Stage.h"

#include <algorithm>

#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Overlay.h"

namespace platform {

Stage::Stage(const Device& device, Host& host, Overlay& overlay)
    : _host(host),
      _overlay(overlay),
      _fullScreenWidth(device.screenWidth),
      _fullScreenHeight(device.screenHeight),
      _stageWidth(device.screenWidth),
      _stageHeight(device.screenHeight) {}

void Stage::setFrameRate(double framesPerSecond) {
    constexpr double SLOWEST = 1;
    constexpr double FASTEST = 1000;
    // A rate of 0 becomes 1 and one of 5000 becomes 1000, so frameRate() stays above zero.
    _frameRate = std::clamp(framesPerSecond, SLOWEST, FASTEST);
}

void Stage::sendPointer(const PointerEvent& event) {
    logErrorsOf([&] {
        if (!_overlay.sendPointer(event)) pointer.emit(event);
    });
}

void Stage::sendKey(const KeyEvent& event) {
    logErrorsOf([&] {
        if (_overlay.sendKey(event)) return;
        if (event.key == Key::BACK && event.down && _host.onBackKey) _host.onBackKey();
    });
}

void Stage::sendText(std::string_view text) {
    logErrorsOf([&] { _overlay.sendText(text); });
}

void Stage::sendResize(int width, int height) {
    // Stored before the signal, because a handler of `resized` may read the new size back.
    _stageWidth = width;
    _stageHeight = height;
    logErrorsOf([&] { resized.emit(); });
}

void Stage::sendFrame() {
    // Wrapped apart from the overlay's call, so that an error in a frame handler still lets the
    // overlay advance.
    logErrorsOf([&] { frameStarted.emit(); });
    logErrorsOf([&] { _overlay.advanceFrame(); });
}

void Stage::sendGpu(const std::shared_ptr<Gpu>& gpu) {
    logErrorsOf([&] { gpuCreated.emit(gpu); });
}

}  // namespace platform
