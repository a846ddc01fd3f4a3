/*
 * Fills and shows a resident's speech bubble by passing requests on to its Hud, which is null once
 * the resident has been destroyed. Many of the methods set the contents first and then call
 * showHud, while the timed ones leave the showing to the Hud. A friend's picture comes either from
 * the social network or from a portrait trimmed by cutFriendsPortrait, and both ways end in
 * setPartnerAvatar.
 */
#include "assets/IImageManager.h"
#include "enums/FriendType.h"
#include "hud/Hud.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "social/FacebookManager.h"

namespace skv {
namespace {

constexpr int HEAD_MILLIS = 4000;
// A friend's bubble shows the top of the portrait, this high, in a square window.
constexpr double PORTRAIT_SHARE = 3.0 / 5;
constexpr double PORTRAIT_HEIGHT = 34;
constexpr double PORTRAIT_WINDOW = 48;

// A friend's avatar may be a look's name, its portrait's, or the path of either.
std::string_view lookIn(std::string_view avatar) {
    // Without ".png", find gives npos and substr keeps the whole string.
    avatar = avatar.substr(0, avatar.find(".png"));
    if (const auto slash = avatar.find('/'); slash != avatar.npos) avatar.remove_prefix(slash + 1);
    // A missing mark is npos, the largest value, so min picks whichever mark is there, or keeps
    // everything. "a/female_yellow_008_avatar.png" has lost its ending and "a/" by now, and the
    // cut at 17 leaves "female_yellow_008".
    return avatar.substr(0, std::min(avatar.find('/'), avatar.find("_avatar")));
}

}  // namespace

void Keepling::showFriendsPicture() {
    if (!_hud || !isFriend()) return;
    if (!friendState()->fbId.empty()) {
        // The picture may arrive after the resident has gone. The weak reference does not keep the
        // bubble alive, and the second test covers one that is destroyed but still referenced.
        const auto onPicture = [bubble = Weak<Hud>(_hud)](SkelSprite& picture) {
            if (bubble && !bubble->destroyed()) bubble->setPartnerAvatar(&picture);
        };
        return _context.facebookManager().getAvatar(friendState()->fbId, onPicture, FacebookManager::SQUARE);
    }
    const std::string_view look = lookIn(friendState()->avatar);
    // A look that the content does not have falls back to the resident's own portrait. The member
    // keeps the sprite alive while it loads, and destroy disposes of it.
    _friendsPortrait = _context.keeplingFactory().hasLook(look)
                           ? _context.imageManager().getSprite(concat(look, "_avatar"))
                           : avatar();
    _friendsPortrait->whenLoaded(this, [this] { cutFriendsPortrait(*_friendsPortrait); });
}

void Keepling::cutFriendsPortrait(const SkelSprite& portrait) {
    const Frame& whole = *portrait.frame();
    // The frame stores its corner as a share of the texture, so it is turned into pixels: 0.25 of
    // a texture 1024 wide is 256. The region keeps the full width and the top 60 of a height of
    // 100.
    const Box top{whole.uLeft * whole.textureWidth(), whole.vTop * whole.textureHeight(),
                  static_cast<double>(whole.baseWidth), whole.baseHeight * PORTRAIT_SHARE};
    // A new frame over the same texture, so that the portrait's own frame keeps its full region.
    const auto frame = makeRef<Frame>(whole.texture());
    frame->setRegion(top);

    // For a portrait 80 by 100, the top is 60 high and the scale 34 / 60, about 0.57. The width
    // becomes about 45.3, which gives pivots of about 0.67 and 3.5.
    const double scale = PORTRAIT_HEIGHT / top.height;
    const auto head = makeRef<SkelSprite>(_context);
    head->setTexture(frame);
    head->setScale(scale);
    head->setPivotX((PORTRAIT_WINDOW - top.width * scale) / 4);
    head->setPivotY((PORTRAIT_WINDOW - PORTRAIT_HEIGHT) / 4);
    _hud->setPartnerAvatar(head);
}

LayerId Keepling::hudLayer() const {
    return _hud ? _hud->hudLayer : LayerId::KEEPLING_HUD;
}

void Keepling::setHudLayer(LayerId layer) {
    if (_hud) _hud->hudLayer = layer;
}

void Keepling::showHud() {
    if (_hud) _hud->show();
}

void Keepling::hideHud(bool force) {
    if (_hud) _hud->hide(force);
}

void Keepling::showHead() {
    if (_hud) _hud->showTimedHead(0, false);
    showHud();
}

void Keepling::showTimedHudWithHead() {
    if (_hud) _hud->showTimedHead(HEAD_MILLIS);
}

void Keepling::showHudWithText(std::string_view text) {
    if (_hud) _hud->setText(text);
    showHud();
}

void Keepling::showTimedHudWithText(int millis, std::string_view text) {
    if (!_hud) return;
    _hud->setText(text);
    _hud->showTimed(millis);
}

void Keepling::showHudWithStar() {
    if (_hud) _hud->showStar();
    showHud();
}

void Keepling::showHudWithSpeciality() {
    if (_hud) _hud->showHudWithSpeciality();
    showHud();
}

void Keepling::showHudWithVIP() {
    if (_hud) _hud->showVIP();
    showHud();
}

void Keepling::showHudWithPartnerAvatar(double x) {
    if (!_hud || !isFriend()) return;
    _hud->showPartnerAvatar(x);
    showHud();
}

void Keepling::showGoods() {
    if (_hud) _hud->showGoods();
}

void Keepling::showTimedHudWithSkillBonus(int millis, std::string_view text, FloorType type) {
    if (_hud) _hud->showTimedSkillBonus(millis, text, type);
}

void Keepling::showBonusHud() {
    if (!_hud || !bonus()) return;
    // RICHMAN and types outside ALL are shown as an amount of gold, taken from the bonus
    // parameter.
    if (bonus()->type != FriendType::RICHMAN && contains(FriendType::ALL, bonus()->type)) {
        _hud->showBonus(bonus()->type);
    } else {
        showGoldHud(bonus()->parameter);
    }
}

void Keepling::showGoldHud(int amount) {
    if (_hud) _hud->showGold(amount);
}

std::string Keepling::getHudText() const {
    // A saved empty text counts as set and is returned as it is; resetHudText brings the floor
    // number back.
    return _keeplingState->hudText.value_or(std::to_string(desiredFloor()));
}

}  // namespace skv
