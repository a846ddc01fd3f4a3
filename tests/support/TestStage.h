#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/Stage.h"

namespace platform {
class Loop;
class Screen;
struct Platform;
}  // namespace platform

namespace test {

class NullGpu;

// A stage that is driven by hand. Input only queues: the engine hears of it in the next `TestPlatform::frame`.
class TestStage final : public platform::Stage {
public:
    explicit TestStage(platform::Platform& platform);
    ~TestStage() override;

    // Draws on a real offscreen context instead of on none. It may be called at any time: a running engine sees a
    // lost context, and has the real one a frame later. Only one stage at a time can do so.
    void useRealGpu();
    // Goes back to drawing on none, which is far quicker.
    void useNoGpu();
    // The picture of the last frame, overlay included. It needs the real GPU.
    platform::Bitmap screenshot();
    void saveScreenshot(const std::string& path);

    // Frames go on without a context until `restoreGpu`, which answers on the next turn.
    void loseGpu();
    void restoreGpu() { requestGpu(); }

    void press(platform::Point at);
    void moveTo(platform::Point to);
    void release(platform::Point at);
    void tap(platform::Point at);
    // Down and up again.
    void pressKey(platform::Key key);

    void runFrame();

    // The context that draws nothing, while it is the one in use.
    NullGpu* nullGpu() const { return _screen ? nullptr : _nullGpu.get(); }

    void requestGpu() override;
    std::size_t privateMemory() const override { return 48 << 20; }

private:
    void createGpu();
    void send(platform::PointerAction action, platform::Point at);

    platform::Loop& _loop;
    std::shared_ptr<NullGpu> _nullGpu;
    std::unique_ptr<platform::Screen> _screen;
};

}  // namespace test
