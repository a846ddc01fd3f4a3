/*
 * Walks one player through two stacked windows, the menu and the gift code window opened from it,
 * then closes both again. At each step it checks the dimmer, the text inputs on the overlay and
 * the recorded events. The steps build on one another, so their order matters.
 */
#include "hud/GUI.h"
#include "platform/Overlay.h"
#include "play/Player.h"
#include "popups/menu/MenuWindow.h"
#include "popups/meta/GiftCodeWindow.h"
#include "support/EventRecorder.h"
#include "ui/SkelButton.h"
#include "ui/StageText.h"
#include "ui/windows/Blende.h"

namespace test {
namespace {

using namespace skv;
using Texts = std::vector<std::string>;

struct WindowsTest : PlayTest {
    std::optional<BlendeType> dimmer() {
        const Blende* blende = Blende::current(context());
        return blende ? std::optional(blende->type()) : std::nullopt;
    }
    std::size_t textInputs() const {
        return std::ranges::count_if(platform().overlay->views(),
                                     [](const auto* view) { return dynamic_cast<const StageText*>(view); });
    }

    // The window and everything in it.
    static std::vector<Weak<DisplayObject>> partsOf(Window& window) {
        // Weak references keep nothing alive, so a part that still answers after its window has
        // closed is held by something else. They must be taken while the window is still open.
        const auto parts = findAll<DisplayObject>(window);
        return {parts.begin(), parts.end()};
    }
};

TEST_F(WindowsTest, StackSlideDimAndCloseByButtonAndBackKeyAndLeaveNothingBehind) {
    start(SavedShelter::small());
    const auto modes = recordEvents(windows(), {SkelEvents::WINDOW_MODE_ON, SkelEvents::WINDOW_MODE_OFF});
    tap(game().gui->menuBtn());
    // Read straight after the tap, as the height to compare with once the window has moved up.
    const double below = windows().getWindowAtTop()->y();
    MenuWindow& menu = window<MenuWindow>();
    EXPECT_LT(menu.y(), below) << "it slides in from the bottom";
    EXPECT_EQ(dimmer(), BlendeType::FULL_NOT_ON_IPOD);
    const auto menuHeard = recordEvents(menu, {SkelEvents::WINDOW_DISPOSED});

    tap(menu.buttonFor(GiftCodeWindow::NAME));
    GiftCodeWindow& gift = window<GiftCodeWindow>();
    // The menu is hidden, not disposed: the same object is expected back at the top once the gift
    // window closes.
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(dimmer(), BlendeType::FULL);
    EXPECT_EQ(textInputs(), 1U);
    EXPECT_TRUE(context().softKeyboardOnScreen);
    const auto giftHeard = recordEvents(gift, {SkelEvents::WINDOW_DISPOSED});
    const auto giftParts = partsOf(gift);

    // The first back key only sends the keyboard away.
    pressBack();
    wait(300);
    EXPECT_TRUE(giftHeard->types.empty());
    EXPECT_FALSE(context().softKeyboardOnScreen);
    pressBack();
    EXPECT_EQ(giftHeard->types, Texts{"WINDOW_DISPOSED"});
    EXPECT_EQ(&window<MenuWindow>(), &menu);
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(dimmer(), BlendeType::FULL_NOT_ON_IPOD);
    EXPECT_EQ(textInputs(), 0U);
    EXPECT_TRUE(std::ranges::none_of(giftParts, [](const auto& part) { return part; }));

    const auto menuParts = partsOf(menu);
    tap(closeButtonOf(menu));
    EXPECT_EQ(menuHeard->types, Texts{"WINDOW_DISPOSED"});
    waitForNoWindow();
    wait(SECOND);
    EXPECT_EQ(dimmer(), std::nullopt);
    // Two windows opened and closed, yet each event came once: the mode spans the whole stack, not
    // the single window.
    EXPECT_EQ(modes->types, (Texts{"WINDOW_MODE_ON", "WINDOW_MODE_OFF"}));
    EXPECT_TRUE(std::ranges::none_of(menuParts, [](const auto& part) { return part; }));
    EXPECT_TRUE(level().touchable());
}

}  // namespace
}  // namespace test
