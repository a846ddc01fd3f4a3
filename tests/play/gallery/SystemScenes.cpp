/*
 * Photographs the notices and questions of the system one after another in a single running game.
 * Each window is opened directly through the window manager and filled by init where it needs
 * content, so none of the conditions that would normally raise it have to be brought about.
 */
#include "play/gallery/Gallery.h"
#include "popups/production/KeeplingEvictingPopupWindow.h"
#include "popups/system/ContentErrorWindow.h"
#include "popups/system/ExitNotificationPopup.h"
#include "popups/system/NoConnectionPopup.h"
#include "popups/system/SaveChoiceWindow.h"
#include "popups/system/UpdateWindow.h"
#include "residents/Keepling.h"

using namespace skv;
using namespace test;

GALLERY_SCENE(notices) {
    player.start(SavedShelter::small());
    WindowManager& windows = player.windows();
    // Asks for whatever type is on top, so one helper serves every window here. Clearing them all
    // afterwards keeps a notice out of the next picture.
    const auto shot = [&](const std::string& name) {
        player.window(windows.getWindowAtTopType());
        player.shot(name);
        windows.removeAll();
    };

    for (const int warning : {text::GiftCodeUnknown, text::AlreadyHave, text::FriendCodeUnknown, text::FriendCodeOwn,
                              text::DamagedSaveKeptAside}) {
        windows.open<WarningPopup>()->init(warning);
        // The text's number goes into the picture's name, which keeps the five warnings apart.
        shot(concat("warning-", warning));
    }
    windows.open<NoConnectionPopup>();
    shot("no-connection");
    windows.open<ContentErrorWindow>();
    shot("content-error");
    windows.open<UpdateWindow>()->init("131.0.0", {"Deeper floors", "Faster elevators"});
    shot("update");
    windows.open<SaveChoiceWindow>()->init(player.context().playerState());
    shot("save-choice");
    windows.open<ExitNotificationPopup>()->init(text::RestartNotice);
    shot("restart-notice");
    windows.open<KeeplingEvictingPopupWindow>()->init(*player.level().keeplings()->front());
    shot("eviction-question");
}
