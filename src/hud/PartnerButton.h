#pragma once

#include "ui/SkelButton.h"

namespace skv {

// The player's account on the social network, as its button needs it. It outlives the button.
class PartnerAccount {
public:
    using Callback = std::function<void()>;

    virtual ~PartnerAccount() = default;

    virtual bool logged() const = 0;
    // `connected` is called once the game server has tied the account to this device, `loggedOnly` for a login that is
    // not tied, and `answered` as soon as the network has answered at all.
    virtual void partnerLogin(Callback connected, Callback loggedOnly, Callback answered) = 0;
    virtual void partnerLogout(Callback done) = 0;
    // The player's own picture, 100 x 100.
    virtual void getPlayerAvatar(std::function<void(SkelSprite&)> arrived) = 0;
};

// Logs the player in to the social network, or out of it after asking.
class PartnerButton : public SkelSprite {
public:
    PartnerButton(IContext& context, PartnerAccount& account);

    // Takes the look that fits the account.
    void refresh();
    void switchToLogin() { setLook(false); }
    void switchToLogout();

    // These are also called when the button's window has closed meanwhile.
    PartnerAccount::Callback loginCallback;
    PartnerAccount::Callback logoutCallback;

protected:
    // The player has confirmed the logout.
    virtual void logOut();

private:
    void setLook(bool loggedIn);
    void showAvatar(SkelSprite& picture);
    void onTap();
    void onPopupClosed() { _context.partnerLoginInProgress = false; }
    void onLoggedIn();
    void onLoggedOut();

    PartnerAccount& _account;
    Ref<SkelButton> _buttonOn;
    Ref<SkelButton> _buttonOff;
    Ref<StyledTextField> _label;
    Ref<SkelSprite> _icon;
    Ref<SkelSprite> _avatar;
    Ref<SkelSprite> _avatarBorder;
};

}  // namespace skv
