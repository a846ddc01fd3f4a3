/*
 * Opens the save choice, content error and update windows through the real window factory, taps
 * their buttons by their texts, and checks what is shown and what is reported back. The fixture
 * registers the windows before a test opens one, and its tap looks only at the window on top.
 */
#include "data/records/PlayerState.h"
#include "popups/system/SaveChoiceWindow.h"
#include "popups/system/SystemPrompts.h"
#include "support/UiTest.h"

using namespace skv;
using test::Texts;

namespace {

class SystemWindows : public test::UiTest {
protected:
    SystemWindows() { registerSystemWindows(context.windowFactory()); }

    void tapButton(int textId) {
        settle();
        // The loop runs over a copy of the list, so a tap that closes the window cannot change the
        // list being walked.
        for (const auto& child : std::vector(windows.getWindowAtTop()->children())) {
            const auto* button = as<SkelButton>(child);
            if (button && button->text() == context.language().getText(textId)) return tap(*button);
        }
        ADD_FAILURE() << "no button has text " << textId;
    }

    Ref<SystemPrompts> prompts = makeRef<SystemPrompts>(context);
};

TEST_F(SystemWindows, TheSaveChoiceDescribesACopyWithoutBalancesAndTakesIt) {
    const auto online = makeRef<PlayerState>();
    online->floors = {makeRef<FloorState>(), makeRef<FloorState>()};
    online->save_timestamp = test::VirtualClock::START / 1000;
    platform.virtualClock().utcOffset = test::HOUR;
    const auto window = windows.open<SaveChoiceWindow>();
    window->init(*online);
    for (const char* line : {"Floors: 2", "Diamonds: 0", "2026-03-02 11:00"}) {
        EXPECT_TRUE(contains(textsIn(*window), line)) << line;
    }

    // CANCEL is recorded too, so a stray one would show in the list compared below.
    const auto events = test::recordEvents(*window, {SkelEvents::OK, SkelEvents::CANCEL, SkelEvents::EXIT_CONFIRMED});
    tapButton(text::SaveChoiceLoad);
    EXPECT_EQ(events->types, (Texts{"OK", "EXIT_CONFIRMED"}));
}

TEST_F(SystemWindows, TheContentErrorClosesOnItsTapAlsoInATutorial) {
    // Nothing in the loop takes the engine out of tutorial mode, so the plain case has to run
    // first.
    for (const bool tutorial : {false, true}) {
        context.tutorial = tutorial;
        if (tutorial) context.engine().setTutorialMode();
        int retries = 0;
        prompts->showContentError([&] { ++retries; });
        tapButton(text::ContentErrorButton);
        settle();
        EXPECT_EQ(retries, 1);
        EXPECT_FALSE(windows.getWindowAtTop());
    }
}

// The server's version ends with a line feed, which would break the title in two.
TEST_F(SystemWindows, AnUpdateNamesItsVersionOnOneLineAndSkippingItOpensNoStore) {
    int closings = 0;
    // The closing callback must run on a skip as well, and exactly once.
    prompts->showUpdate("131.0.0\n", {"A faster lift", ""}, [&] { ++closings; });
    const std::string title = context.language().getText(text::UpdateTitle) + " (131.0.0)";
    EXPECT_TRUE(contains(textsIn(*windows.getWindowAtTop()), title)) << title;
    tapButton(text::Skip);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(platform.testHost().openedUrls, Texts{});
}

}  // namespace
