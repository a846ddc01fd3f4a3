#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Asks whether to log out of the social network, and sends OK if so.
class PartnerLogoutPopup final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::PARTNER_LOGOUT_POPUP;

    explicit PartnerLogoutPopup(IContext& context);

private:
    void showPicture(SkelSprite& picture);
};

}  // namespace skv
