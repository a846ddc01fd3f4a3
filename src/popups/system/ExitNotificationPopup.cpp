/*
 * Shows a message beside the game's icon, and its button leads to exitGame, which ends the
 * program. init adds the message label, so it is meant to run once for a window.
 */
#include "popups/system/ExitNotificationPopup.h"

#include "assets/IImageManager.h"
#include "data/save/SaveManager.h"
#include "platform/Host.h"
#include "platform/Platform.h"

namespace skv {

ExitNotificationPopup::ExitNotificationPopup(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 176, WindowType::SMALL_BUTTON);
    add(context.imageManager().getSprite("SKV72x72", "icons/"), {64, 66});
    addOkButton()->onTap(this, &ExitNotificationPopup::exitGame);
    centreOnScreen();
}

void ExitNotificationPopup::init(const Caption& message) {
    onPaper(addLabel(message, FontStyle::WINDOW_TITLE_SMALL, {165, 26, 400, 150}));
}

void ExitNotificationPopup::exitGame() {
    // This has to precede exit(), or a save attempted during the shutdown would still find saving
    // enabled.
    _context.saveManager().saveEnabled = false;
    _context.platform().host->exit();
}

}  // namespace skv
