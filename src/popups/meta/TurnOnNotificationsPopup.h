#pragma once

#include "popups/meta/Prompt.h"

namespace skv {

// Asks a player who has switched notifications off to switch them on again.
class TurnOnNotificationsPopup : public Prompt {
public:
    static constexpr WindowName NAME = SkelWindows::TURNON_NOTIFICATIONS_POPUP;

    explicit TurnOnNotificationsPopup(IContext& context);
};

}  // namespace skv
