/*
 * Draws a login button and a logout button on the same spot and shows the one that fits the
 * account. A tap leads either to the network's login or to a popup that asks before logging out,
 * and the answers come back through callbacks that change the look. The shared flag
 * partnerLoginInProgress blocks further taps until the network has answered or the popup is gone.
 */
#include "hud/PartnerButton.h"

#include "ui/windows/WindowManager.h"

namespace skv {
namespace {

constexpr double FILL = 275;
constexpr Box PICTURE{10, 10, 100, 100};

}  // namespace

PartnerButton::PartnerButton(IContext& context, PartnerAccount& account) : SkelSprite(context), _account(account) {
    _buttonOn = addButton("btn_fb_button", "", {}, FILL)->onTap(this, &PartnerButton::onTap);
    _buttonOff = addButton("btn_grey_fb_button", "", {}, FILL)->onTap(this, &PartnerButton::onTap);
    SkelSprite* face = addGroup();
    face->setTouchable(false);
    _label = face->addLabel("", FontStyle::BUTTON, {135, 0, 200, 120});
    _icon = face->addCentred("btn_icon_fb", PICTURE);
    _avatar = face->addGroup();
    _avatarBorder = face->addTwoPieces("btn_fb_border", {}, 280);
    refresh();
}

void PartnerButton::refresh() {
    if (_account.logged()) {
        switchToLogout();
    } else {
        switchToLogin();
    }
}

void PartnerButton::setLook(bool loggedIn) {
    if (destroyed()) return;
    _buttonOn->setVisible(!loggedIn);
    _buttonOff->setVisible(loggedIn);
    _avatarBorder->setVisible(loggedIn);
    _label->setText(translate(loggedIn ? text::LogOut : text::LogIn));
    _avatar->destroyChildren();
    // The network's icon stands in until a picture arrives; showAvatar then hides it.
    _icon->setVisible(true);
}

void PartnerButton::switchToLogout() {
    setLook(true);
    _account.getPlayerAvatar(weakCall(this, &PartnerButton::showAvatar));
}

void PartnerButton::showAvatar(SkelSprite& picture) {
    // The picture may arrive late, when the player has already logged out again or the button is
    // gone.
    if (destroyed() || !_buttonOff->visible()) return;
    _icon->setVisible(false);
    _avatar->addPortrait(picture, {PICTURE.x, PICTURE.y});
}

void PartnerButton::onTap() {
    if (std::exchange(_context.partnerLoginInProgress, true)) return;
    if (!_account.logged()) {
        // The strong call keeps the button alive, so loginCallback still runs after its window has
        // closed; setLook then does nothing.
        _account.partnerLogin(strongCall(this, &PartnerButton::onLoggedIn),
                              weakCall(this, &PartnerButton::switchToLogout),
                              [&context = _context] { context.partnerLoginInProgress = false; });
        return;
    }
    Window* popup = _context.windowManager().addWindowAtTop(SkelWindows::PARTNER_LOGOUT_POPUP);
    if (!popup) return;
    // Being disposed releases the flag, whichever way the player answered.
    popup->addEventListener(SkelEvents::WINDOW_DISPOSED, this, &PartnerButton::onPopupClosed);
    popup->addEventListener(SkelEvents::OK, this, &PartnerButton::logOut);
}

void PartnerButton::logOut() {
    _account.partnerLogout(strongCall(this, &PartnerButton::onLoggedOut));
}

void PartnerButton::onLoggedIn() {
    switchToLogout();
    if (loginCallback) loginCallback();
}

void PartnerButton::onLoggedOut() {
    switchToLogin();
    if (logoutCallback) logoutCallback();
}

}  // namespace skv
