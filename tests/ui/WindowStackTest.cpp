/*
 * Opens, covers, answers and removes windows through the window manager and checks what the player
 * would see and what listeners hear. Windows slide in and out, so most tests call settle before
 * they tap or look at the end state; a check made before it looks at the slide itself. WindowStack
 * records window mode changes from its construction on, and answersOf records one window's answers
 * and its disposal. Two small window classes stand in for real ones where a text input or tabs are
 * needed.
 */
#include "support/UiTest.h"
#include "ui/InputTextField.h"
#include "ui/windows/Blende.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/TabNavigator.h"
#include "ui/windows/WarningPopup.h"
#include "vantor/display/Quad.h"

using namespace skv;
using namespace test;

namespace {

// Places on the screen, which hold only for windows at rest. The question's window rests at y 280
// with its buttons at 198 and 195 inside it, so they begin at 478 and 475 on the screen.
constexpr Point OK_BUTTON{430, 515};
constexpr Point CANCEL_BUTTON{200, 515};
constexpr Point CLOSE_BUTTON{585, 325};

// A window with a text input, opened under a name the game already has.
struct NameWindow : Window {
    static constexpr WindowName NAME = SkelWindows::AVATAR_WINDOW;

    explicit NameWindow(IContext& context) : Window(context) {
        addBackground(Skin::GREY, 300);
        centreOnScreen();
        input = addInput({100, 100, 400, 60});
    }
    // The input gets the focus only once the window has arrived, not while it is still sliding.
    void onAnimationCompleted() override { input->setFocus(true); }
    SkelSprite* achievementDetails() { return this; }

    Ref<InputTextField> input;
};

// Starts on its last tab, so that a tap on the first bookmark is a real change, and notes the tabs
// it leaves.
struct ThreeTabs : TabNavigator {
    static constexpr WindowName NAME = SkelWindows::PRODUCTION_WINDOW;

    explicit ThreeTabs(IContext& context) : TabNavigator(context, BlendeType::WINDOW) {
        _currentIndex = 2;
        // Called here and not by the base's constructor, because setupGraphics is virtual and
        // reaches this class only when the base is complete. The index has to be set before it.
        init();
    }
    void setupGraphics() override {
        for (int i = 0; i < 3; ++i) {
            // Bookmarks stand at x 40, 150 and 260. Two tabs are added for the three of them, so
            // the first of _tabs has to come from the base.
            registerBookmark(addThreePieces("bookmark_grey", {40.0 + 110 * i, 13}, 65));
            if (i > 0) addTab(makeRef<SkelSprite>(_context));
        }
        _selectedBookmark = addGroup();
    }
    void onTabLeft(int index) override { left.push_back(index); }

    using TabNavigator::_selectedBookmark;
    using TabNavigator::_tabs;
    std::vector<int> left;
};

struct WindowStack : UiTest {
    // The factory must know these classes before a test opens them.
    WindowStack() { context.windowFactory().add<NameWindow, ThreeTabs>(); }

    template <class WindowClass>
    Ref<WindowClass> openAndSettle() {
        auto window = windows.open<WindowClass>();
        settle();
        return window;
    }
    // Attached after a window is opened, so events sent during the opening are not in the list.
    static Ref<EventRecorder> answersOf(Window& window) {
        return recordEvents(window, {SkelEvents::OK, SkelEvents::CANCEL, SkelEvents::WINDOW_DISPOSED});
    }
    // Empty when nothing is dimmed.
    std::optional<BlendeType> dimmer() {
        const Blende* blende = Blende::current(context);
        return blende ? std::optional(blende->type()) : std::nullopt;
    }

    Ref<EventRecorder> modes = recordEvents(windows, {SkelEvents::WINDOW_MODE_ON, SkelEvents::WINDOW_MODE_OFF});
};

TEST_F(WindowStack, AWindowSlidesInAnswersOnceAndSlidesOut) {
    const auto window = windows.open<ConfirmationWindow>();
    const auto answers = answersOf(*window);
    // 960 is just below the screen. The back button works only after the slide has ended at 280.
    EXPECT_EQ(window->y(), 960);
    EXPECT_FALSE(window->backButton());
    settle();
    EXPECT_EQ(window->y(), 280);
    EXPECT_TRUE(window->backButton());
    EXPECT_EQ(dimmer(), BlendeType::FULL);

    tap(OK_BUTTON);
    // The window is already on its way out, so the second tap must not answer again.
    tap(OK_BUTTON);
    EXPECT_EQ(answers->types, (Texts{"OK", "WINDOW_DISPOSED"}));
    // While it slides out a window is still found by its type but no longer counts among those
    // that are up.
    EXPECT_TRUE(windows.isWindowUpByType(ConfirmationWindow::NAME));
    EXPECT_FALSE(windows.areAnyOfWindowsUp({ConfirmationWindow::NAME}));

    settle();
    EXPECT_TRUE(window->destroyed());
    EXPECT_EQ(dimmer(), std::nullopt);
    EXPECT_EQ(modes->types, (Texts{"WINDOW_MODE_ON", "WINDOW_MODE_OFF"}));
}

TEST_F(WindowStack, APopupHidesTheWindowBeneathAndGivesItsDimmerBack) {
    const auto tabs = openAndSettle<ThreeTabs>();
    openAndSettle<WarningPopup>();
    EXPECT_FALSE(tabs->visible());
    EXPECT_EQ(dimmer(), BlendeType::FULL);

    tap(CLOSE_BUTTON);
    settle();
    EXPECT_TRUE(tabs->visible());
    EXPECT_EQ(dimmer(), BlendeType::WINDOW);
    Layer& shade = *as<Layer>(context.layers().layer(LayerId::WINDOW_BLENDE).getChildAt(0));
    // The dimmer of a tab window leaves a clear band across the screen, whose edges lie between
    // 100 and 110 and between 290 and 300.
    for (const auto& [y, dark] : {std::pair{100, true}, {110, false}, {290, false}, {300, true}}) {
        EXPECT_EQ(shade.hitTest(320, y) != nullptr, dark) << y;
    }

    // In this mode an opened popup leaves the window beneath it showing.
    windows.setType(WindowDisplayType::SHOW_ALL);
    windows.open<WarningPopup>();
    EXPECT_TRUE(tabs->visible());
}

TEST_F(WindowStack, InATutorialNothingSlidesOrDimsAndLaterListenersStillHearTheClosing) {
    context.tutorial = true;
    // There is no settle in this test: the window stands at its place at once and is destroyed by
    // the tap itself. The recorder, attached after opening, must still hear the disposal.
    const auto window = windows.open<ConfirmationWindow>();
    const auto answers = answersOf(*window);
    EXPECT_EQ(window->y(), 280);
    EXPECT_EQ(dimmer(), std::nullopt);
    EXPECT_FALSE(windows.windowIsUp());

    tap(CANCEL_BUTTON);
    EXPECT_TRUE(window->destroyed());
    EXPECT_EQ(answers->types, (Texts{"CANCEL", "WINDOW_DISPOSED"}));
}

TEST_F(WindowStack, EveryWayOfRemovalTellsEachWindowOnceAndLeavesNothingBehind) {
    // Three windows are open each time: tabs, name, question from bottom to top. The second way
    // removes once more than there are windows, and the last begins with the one in the middle.
    const std::function<void()> removals[] = {
        [&] { windows.removeAll(); },
        [&] {
            for (int i = 0; i < 4; ++i) windows.removeWindow();
        },
        [&] {
            for (int i = 0; i < 3; ++i) windows.removeWindow(true);
        },
        [&] { windows.removeWindow(), windows.removeAll(); },
        [&] {
            for (auto name : {NameWindow::NAME, ConfirmationWindow::NAME, ThreeTabs::NAME})
                windows.removeWindowByType(name);
        },
    };
    const auto avatar = context.imageManager().getSprite("icon_gold");
    std::optional<std::size_t> objectsAfterFirstRound;
    for (const auto& remove : removals) {
        {
            // The recorders live only inside this block and are gone before the live objects are
            // counted.
            const auto tabs = answersOf(*openAndSettle<ThreeTabs>());
            const auto name = answersOf(*openAndSettle<NameWindow>());
            const auto question = answersOf(*openAndSettle<ConfirmationWindow>());
            // Gives the question a copy of the portrait, so each round also destroys a copy while
            // the original stays in use.
            windows.find<ConfirmationWindow>()->init("Sure?", *avatar);
            remove();
            settle();
            for (const auto& heard : {tabs, name, question}) EXPECT_EQ(heard->types, Texts{"WINDOW_DISPOSED"});
        }
        // Emptied for the next round: however the windows go, the mode is switched on once and off
        // once.
        EXPECT_EQ(std::exchange(modes->types, {}), (Texts{"WINDOW_MODE_ON", "WINDOW_MODE_OFF"}));
        modes->events.clear();
        context.soundManager().holdAllSounds();
        settle();
        EXPECT_TRUE(platform.overlay->views().empty());
        EXPECT_FALSE(context.softKeyboardOnScreen);
        // The first round has no earlier count and is compared with itself; each later one must
        // match the round before. A single object left behind per round would show in the second.
        EXPECT_EQ(RefCounted::liveObjects(), objectsAfterFirstRound.value_or(RefCounted::liveObjects()));
        objectsAfterFirstRound = RefCounted::liveObjects();
    }
    EXPECT_TRUE(avatar->frame()->texture()) << "a window's copy of a portrait must not take the picture with it";
}

TEST_F(WindowStack, OpeningAnOpenNameReplacesItsWindow) {
    const auto first = openAndSettle<WarningPopup>();
    EXPECT_NE(windows.open<WarningPopup>(), first);
    // The old window goes at once, without sliding out, and the mode is switched off and on again
    // in between.
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(modes->types, (Texts{"WINDOW_MODE_ON", "WINDOW_MODE_OFF", "WINDOW_MODE_ON"}));
}

TEST_F(WindowStack, AskingForWhatIsNotThereIsOnlyLogged) {
    // Has to exist before the calls whose messages it collects.
    const LogCapture log;
    EXPECT_EQ(windows.addWindowAtTop(SkelWindows::CELEBRITY_POPUP), nullptr);
    EXPECT_EQ(windows.getAchievmentDetail<NameWindow>(), nullptr);
    windows.removeWindow();
    windows.removeAll();
    EXPECT_TRUE(log.hasError("CELEBRITY_POPUP") && log.hasError("not achievmentWindow"));
    EXPECT_TRUE(modes->types.empty());
}

TEST_F(WindowStack, ATextInputHidesWhileAPopupCoversItsWindow) {
    const auto window = openAndSettle<NameWindow>();
    EXPECT_TRUE(window->input->visible());
    openAndSettle<WarningPopup>();
    EXPECT_FALSE(window->input->visible());
    // There is no settle after this removal, so the input must be back as soon as it returns.
    windows.removeWindow(true);
    EXPECT_TRUE(window->input->visible());
}

TEST_F(WindowStack, ABookmarkSlidesItsTabIntoView) {
    const auto window = openAndSettle<ThreeTabs>();
    const auto changes = recordEvents(*window, {SkelEvents::BOOKMARK_CHANGING, SkelEvents::BOOKMARK_CHANGED});
    // Falls on the first bookmark, which starts at x 40. The change is announced with the tap and
    // completed only after the slide.
    tap({90, 50});
    EXPECT_EQ(changes->types, Texts{"BOOKMARK_CHANGING"});
    settle();
    EXPECT_EQ(changes->types.back(), "BOOKMARK_CHANGED");
    EXPECT_EQ(window->left, std::vector{2});
    // The mark of the chosen bookmark stands 13 to the left of the bookmark itself: 40 - 13.
    EXPECT_EQ(window->_selectedBookmark->x(), 27);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(window->_tabs[i]->visible(), i == 0);
}

TEST_F(WindowStack, AQuestionsButtonsStandInTheirSlotAndAWarningsWordsClearItsCloseButton) {
    const auto question = windows.open<ConfirmationWindow>();
    std::vector<Point> places;
    for (const auto& child : question->children()) {
        if (as<SkelButton>(child.get())) places.push_back({child->x(), child->y()});
    }
    // In the order in which they were added, measured from the window's corner, so the slide does
    // not matter.
    EXPECT_EQ(places, (std::vector<Point>{{327, 198}, {97, 195}}));

    const auto warning = windows.open<WarningPopup>();
    warning->init(std::string(
        "A warning long enough to fill every line of its box to the brim, as some do, and then a few more words"));
    const StyledTextField* words = nullptr;
    const SkelButton* close = nullptr;
    for (const auto& child : warning->children()) {
        if (auto* field = as<StyledTextField>(child.get())) words = field;
        if (auto* button = as<SkelButton>(child.get())) close = button;
    }
    ASSERT_TRUE(words && close);
    platform.frame(2);
    // With a single row the check below would say nothing about a full box.
    ASSERT_GT(words->getRowsCount(), 1);
    EXPECT_LE(words->x() + words->textBounds().right(), close->x());
}

TEST_F(WindowStack, BackgroundsGrowByWholePieces) {
    // Heights are 127 plus whole pieces of 76: 174 is rounded up to 203, 203 is kept as it is, and
    // 204 needs another piece and comes to 279.
    for (const auto& [asked, built] : {std::pair{174, 203}, {203, 203}, {204, 279}, {127, 127}}) {
        EXPECT_EQ(boxOf(*context.windowFactory().getGreyBackground(asked, WindowType::NO_BUTTON)).height, built);
    }
    const auto background = context.windowFactory().getGreyBackground(174, WindowType::BIG_BUTTON);
    const DisplayObject& bottom = *background->getChildAt(2);
    const DisplayObject& slot = *background->getChildAt(3);
    EXPECT_EQ(bottom.y(), 136);
    EXPECT_EQ(slot.x(), 67);
    EXPECT_EQ(slot.y(), 198);

    // The balloon is as wide as asked, its right end a pixel and a half inside.
    const auto balloon = context.windowFactory().getTalkBalloon(400);
    const DisplayObject& end = *balloon->getChildAt(2);
    // With an end 40 wide it starts at 358.5, while the middle runs on to 360, so the two overlap
    // by 1.5 and no gap can show.
    EXPECT_EQ(end.x(), 400 - end.width() - 1.5);
    EXPECT_EQ(rightOf(*balloon->getChildAt(1)), 400 - end.width()) << "the middle reaches under the right end";
}

}  // namespace
