#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Says that the game has to close. Its button stops all saving and ends the program.
class ExitNotificationPopup final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::EXIT_NOTIFICATION_POPUP;

    explicit ExitNotificationPopup(IContext& context);

    void init(const Caption& message);

private:
    void exitGame();
};

}  // namespace skv
