// A real window on a virtual X display, worked from outside with xdotool.

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/ScopedVariable.h"
#include "desktop/VirtualDisplay.h"
#include "platform/Text.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopStage.h"
#include "support/TestPlatform.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"
#include "vantor/render/Layer.h"

namespace platform {
namespace {

TEST(Window, FitsTheDisplayLetterboxesAndMapsTheMouseBack) {
    const test::VirtualDisplay display;
    // The display comes first because its name is known only once the server runs, and both
    // variables must be set before the platform opens its window.
    const test::ScopedVariable variables[] = {{"DISPLAY", display.name}, {"SDL_VIDEODRIVER", "x11"}};
    const test::TempFolder folder;
    DesktopPlatform desktop(folder.path());
    const auto engine = vantor::makeRef<vantor::Vantor>(desktop);
    engine->setColor(0x0000FF);
    const auto masked = vantor::makeRef<vantor::DisplayObject>();
    masked->addChild(vantor::makeRef<vantor::Quad>(640, 960, 0xFF0000));
    // Only the top left quarter of the red quad shows. At half size that is 160 by 240 pixels,
    // which is why the window is red at (242, 100) but blue at (242, 250) and (558, 100).
    masked->setMask({0, 0, 320, 480});
    engine->getLayer(vantor::LayerType::DISPLAY_LIST)->addChild(masked);

    std::string heard;
    const Connection pointer = desktop.stage->pointer.connect([&](const PointerEvent& event) {
        if (event.action != PointerAction::MOVE) heard += concat(event.x, ',', event.y, ' ');
    });
    desktop.host->onBackKey = [&] { heard += "back"; };

    SDL_Window* window = static_cast<DesktopStage&>(*desktop.stage).screen().window();
    int height = 0;
    SDL_GetWindowSize(window, nullptr, &height);
    EXPECT_LE(height, 800);

    // At half size the picture lies between x = 240 and x = 560.
    const auto letterboxed = [&] {
        return display.colorAt(238, 100) == 0 && display.colorAt(242, 100) == 0xFF0000 &&
               display.colorAt(242, 250) == 0x0000FF && display.colorAt(558, 100) == 0x0000FF &&
               display.colorAt(562, 100) == 0;
    };
    const auto xdotool = [](const std::string& commands) {
        EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0);
    };
    // With the window at the screen's origin, the positions given to colorAt and to mousemove are
    // also positions in the window.
    xdotool("search --name Skelvane windowmove 0 0 windowsize 800 480 windowfocus");

    bool clicked = false;
    // Ends the run if the picture or the key never comes, so that the test fails below instead of
    // hanging.
    desktop.loop->schedule(30 * test::SECOND, [&] { desktop.host->exit(); });
    desktop.run([&] {
        if (!clicked && letterboxed()) {
            clicked = true;
            xdotool(
                "mousemove 100 100 click 1 mousemove 290 100 click 3 click 1 "
                "mousedown 1 mousemove 900 600 mouseup 1 mousemove 290 100 key Escape");
        }
        if (heard.ends_with("back")) desktop.host->exit();
    });
    EXPECT_TRUE(clicked);
    // The click in the left bar and the right click add nothing. A pixel maps by its centre:
    // (290.5 - 240) * 2 = 101 and 100.5 * 2 = 201, for one press and release and the press that
    // starts the drag. The drag's release at (900, 600), outside the window, is still heard, as
    // 1321,1201.
    EXPECT_EQ(heard, "101,201 101,201 101,201 1321,1201 back");
    engine->destroy();
}

}  // namespace
}  // namespace platform
