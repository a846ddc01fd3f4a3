#pragma once

#include "ui/windows/Window.h"

namespace skv {

class PlayerState;

// Offers the server's saved game in place of this device's. Taking it sends OK and, once closed, EXIT_CONFIRMED.
class SaveChoiceWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::SAVE_CHOICE_WINDOW;

    explicit SaveChoiceWindow(IContext& context);

    // Describes the server's copy.
    void init(const PlayerState& online);

private:
    void takeOnlineGame();
};

}  // namespace skv
