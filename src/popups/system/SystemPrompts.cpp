/*
 * Opens the system windows on behalf of the data code and passes their answers back through stored
 * callbacks. There is one place for each kind of callback, so a second call of the same kind
 * replaces the first one's function.
 */
#include "popups/system/SystemPrompts.h"

#include "popups/system/ContentErrorWindow.h"
#include "popups/system/ExitNotificationPopup.h"
#include "popups/system/NoConnectionPopup.h"
#include "popups/system/SaveChoiceWindow.h"
#include "popups/system/UpdateWindow.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void registerSystemWindows(WindowFactory& factory) {
    factory.add<ContentErrorWindow, ExitNotificationPopup, NoConnectionPopup, SaveChoiceWindow, UpdateWindow>();
}

void SystemPrompts::showNoConnection() {
    _context.windowManager().open<NoConnectionPopup>();
}

void SystemPrompts::showContentError(std::function<void()> onContinue) {
    // Stored before the window opens, so that the function is in place whenever the answer comes.
    _onContinue = std::move(onContinue);
    const auto window = _context.windowManager().open<ContentErrorWindow>();
    window->addEventListenerOnce(SkelEvents::OK, this, &SystemPrompts::onContentErrorAnswered);
}

void SystemPrompts::showUpdate(const std::string& version, const std::vector<std::string>& features,
                               std::function<void()> onClosed) {
    _onUpdateClosed = std::move(onClosed);
    const auto window = _context.windowManager().open<UpdateWindow>();
    // Listening for the disposal and not for a button makes onClosed run whichever button was
    // used.
    window->addEventListenerOnce(SkelEvents::WINDOW_DISPOSED, this, &SystemPrompts::onUpdateClosed);
    window->init(version, features);
}

}  // namespace skv
