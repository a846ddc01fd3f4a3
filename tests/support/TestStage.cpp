/*
 * Swaps the engine between a context that draws nothing and a real offscreen screen, and turns a
 * test's gestures into stage input. While _screen is set, it is the one handed out. A swap loses
 * the old context first and then requests another, which arrives on a later turn.
 */
#include "support/TestStage.h"

#include <fstream>
#include <stdexcept>

#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/desktop/Screen.h"
#include "support/NullGpu.h"

namespace test {

using platform::Point;
using platform::PointerAction;

TestStage::TestStage(platform::Platform& platform)
    : Stage(*platform.device, *platform.host, *platform.overlay), _loop(*platform.loop) {}

TestStage::~TestStage() = default;

void TestStage::requestGpu() {
    // The choice of context is made when the task runs, so a screen set up after the request is
    // still the one sent.
    _loop.post([this] { createGpu(); });
}

void TestStage::createGpu() {
    if (_screen) return sendGpu(_screen->gpu());
    _nullGpu = std::make_shared<NullGpu>();
    sendGpu(_nullGpu);
}

void TestStage::loseGpu() {
    if (_nullGpu) _nullGpu->lose();
    if (_screen) _screen->loseContext();
}

void TestStage::useRealGpu() {
    if (_screen) return;
    loseGpu();
    _screen = std::make_unique<platform::Screen>(fullScreenWidth(), fullScreenHeight(), platform::Screen::Use::MEASURE);
    // Without a null context none has been handed out yet, and the first request will find the
    // screen by itself.
    if (_nullGpu) restoreGpu();
}

void TestStage::useNoGpu() {
    // The context is lost while the screen still exists to lose it.
    loseGpu();
    _screen = nullptr;
    restoreGpu();
}

platform::Bitmap TestStage::screenshot() {
    if (!_screen) throw std::logic_error("a screenshot needs useRealGpu and a frame after it");
    return _screen->readPixels();
}

void TestStage::saveScreenshot(const std::string& path) {
    if (!(std::ofstream(path, std::ios::binary) << screenshot().encodePng())) {
        throw std::runtime_error("cannot write " + path);
    }
}

void TestStage::runFrame() {
    if (_screen) _screen->beginFrame();
    sendFrame();
    // Drawn after the frame, so the overlay lies on top and is in the screenshot.
    if (_screen) _screen->drawOverlay(overlay());
}

void TestStage::send(PointerAction action, Point at) {
    // A finger is sent only in touch mode with no mouse cursor. Otherwise the pointer is a mouse.
    const bool touch = touchPointMode && !hasMouseCursor;
    sendPointer({action, at.x, at.y, touch ? platform::PointerKind::TOUCH : platform::PointerKind::MOUSE});
}

void TestStage::press(Point at) {
    send(PointerAction::DOWN, at);
}

void TestStage::moveTo(Point to) {
    send(PointerAction::MOVE, to);
}

void TestStage::release(Point at) {
    send(PointerAction::UP, at);
}

void TestStage::tap(Point at) {
    // Both halves queue before the next frame. UiTest::drag runs a frame between them instead.
    press(at);
    release(at);
}

void TestStage::pressKey(platform::Key key) {
    sendKey({key, true});
    sendKey({key, false});
}

}  // namespace test
