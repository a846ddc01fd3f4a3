/*
 * Checks how the desktop platform claims its save folder, words a failed start, and turns window
 * events and signals into activation, frames and an end. startError turns an exception from the
 * constructor into text for the first tests to compare. The last two tests call free functions and
 * build no platform.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "desktop/ScopedVariable.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Locale.h"
#include "support/TestPlatform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::ScopedVariable;

// The platform is destroyed again at once, so the folder is free when this returns; an empty
// string means that the start succeeded.
std::string startError(const std::string& folder) {
    try {
        const DesktopPlatform desktop(folder);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST(Desktop, KeepsItsIdInAPrivateFolderThatOneGameHoldsAtATime) {
    const test::TempFolder home;
    const std::string folder = home.path() + "/share/skelvane";
    std::optional<std::string> id;
    {
        // The inner block bounds this object's life: until it ends a second start on the folder
        // fails, and afterwards the folder opens again with the same id.
        const DesktopPlatform first(folder);
        id = first.device->uid;
        EXPECT_EQ(startError(folder), "Skelvane is already running on " + folder + ".");
    }
    EXPECT_EQ(DesktopPlatform(folder).device->uid, id);
    EXPECT_NE(DesktopPlatform(home.path()).device->uid, id);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

TEST(Desktop, SaysInOneLineWhyItCannotStart) {
    EXPECT_EQ(startError("/dev/null/saves"), "Skelvane cannot save in /dev/null/saves: /dev/null is not a folder");
    // Nobody may make a folder there, not even root: the reason is that, not the folder's absence.
    const std::string refused = startError("/sys/skelvane/saves");
    EXPECT_TRUE(refused.starts_with("Skelvane cannot save in /sys/skelvane/saves: ")) << refused;
    EXPECT_FALSE(refused.ends_with("No such file or directory")) << refused;
    const test::TempFolder folder;
    const ScopedVariable noGl("SDL_VIDEODRIVER", "dummy");
    EXPECT_TRUE(startError(folder.path()).starts_with("Skelvane needs OpenGL ES 2"));
}

TEST(Desktop, PausesWhileMinimisedAndDeactivatesBeforeItEnds) {
    const test::TempFolder folder;
    DesktopPlatform desktop(folder.path());
    std::string story;
    desktop.host->onActivate = [&] { story += "active "; };
    desktop.host->onDeactivate = [&] {
        story += "inactive ";
        desktop.loop->post([&] { story += "saved "; });
    };
    const Connection frames = desktop.stage->frameStarted.connect([&] { story += "frame "; });

    std::deque<Uint8> script{SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                             SDL_WINDOWEVENT_RESTORED};
    const int status = desktop.run([&] {
        if (script.empty()) return void(std::raise(SIGTERM));
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = script.front()}};
        script.pop_front();
        SDL_PushEvent(&event);
    });
    // The first RESTORED finds the game active and adds nothing, nor does the second MINIMIZED.
    // SIGTERM ends the run through the same "inactive saved" as minimising, so work posted while
    // deactivating still runs before run returns.
    EXPECT_EQ(story, "frame frame inactive saved active frame inactive saved ");
    EXPECT_EQ(status, 0);
}

TEST(Desktop, ReadsTheLanguageFromTheFirstLocaleVariableThatIsSet) {
    const struct {
        const char *language, *all, *lang;
        std::vector<std::string> expected;
    } cases[] = {
        {"", "", "", {"en"}},
        {"", "POSIX", "de_DE.UTF-8", {"en"}},
        {"", "", "C.UTF-8", {"en"}},
        {"", "", "pt_BR.UTF-8@euro", {"pt-BR"}},
        {"ko:fr_FR", "de_DE", "", {"ko", "fr-FR"}},
    };
    for (const auto& [language, all, lang, expected] : cases) {
        // All four are set in each round, so the machine's own settings cannot show through. An
        // empty value counts as unset, while POSIX in LC_ALL gives English although LANG names
        // German.
        const ScopedVariable variables[] = {
            {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", ""}, {"LANG", lang}};
        EXPECT_EQ(preferredLanguages(), expected);
    }
}

TEST(Desktop, OpensOnlyWebAndStoreLinks) {
    for (const char* url : {"https://example.com/a?b", "HTTP://example.com", "market://details?id=a"}) {
        EXPECT_TRUE(isOpenableUrl(url)) << url;
    }
    // The last of these has an allowed scheme and is refused for its line break.
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:a()", "http://a\nb"}) {
        EXPECT_FALSE(isOpenableUrl(url)) << url;
    }
}

}  // namespace
}  // namespace platform
