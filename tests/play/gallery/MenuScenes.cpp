/*
 * Walks one player from a single start through the menu's windows, the guide and a status window,
 * with a picture of each.
 */
#include "events/WindowEvents.h"
#include "play/gallery/Gallery.h"
#include "popups/menu/DebugWindow.h"
#include "social/FriendManager.h"

using namespace skv;
using namespace test;

GALLERY_SCENE(menus) {
    player.start(SavedShelter::small());
    player.context().friendManager().newRequestsCount = 3;
    using namespace SkelWindows;
    // The first pair gives the type that the braces after it convert to. The guide stays last,
    // because the tap below the loop goes to a fixed point on it.
    for (const auto& [window, name] : {std::pair{MENU_WINDOW, "menu"},
                                       {SETTINGS_WINDOW, "settings"},
                                       {ABOUT_WINDOW, "about"},
                                       {CHEAT_WINDOW, "cheats"},
                                       {EXIT_CONFIRMATION_POPUP, "exit-question"},
                                       {PARTNER_LOGOUT_POPUP, "logout-question"},
                                       {KEEPLING_CENTRAL_WINDOW, "guide-season"}}) {
        player.game().dispatch<NewWindowEvent>(window);
        player.window(window);
        player.shot(name);
    }
    player.tapAt({205, 180});
    player.wait(SECOND / 2);
    player.shot("guide-glossary");
    // Each drag goes up by 530, so the four ask for 2120 at most.
    for (int page = 0; page < 4; ++page) player.drag({300, 880}, {300, 350});
    player.wait(SECOND);
    player.shot("guide-glossary-end");

    player.windows().open<DebugWindow>()->init("The pumps are running.");
    player.window<DebugWindow>();
    player.shot("status");
}
