/*
 * Makes the window classes of the menu, and the one for adding a friend, known to the factory in a
 * single call. A further class needs both its header above and its name in the list.
 */
#include "popups/menu/MenuWindows.h"

#include "popups/friends/AddFriendWindow.h"
#include "popups/menu/AboutWindow.h"
#include "popups/menu/CheatWindow.h"
#include "popups/menu/DebugWindow.h"
#include "popups/menu/ExitConfirmationPopup.h"
#include "popups/menu/KeeplingCentralWindow.h"
#include "popups/menu/MenuWindow.h"
#include "popups/menu/PartnerLogoutPopup.h"
#include "popups/menu/SettingsWindow.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

void registerMenuWindows(WindowFactory& factory) {
    factory.add<MenuWindow, SettingsWindow, AboutWindow, KeeplingCentralWindow, CheatWindow, ExitConfirmationPopup,
                PartnerLogoutPopup, DebugWindow, AddFriendWindow>();
}

}  // namespace skv
