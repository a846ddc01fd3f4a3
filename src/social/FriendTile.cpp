/*
 * Draws one friend as a square tile. A friend with a social id starts without picture or name;
 * after a delay the picture is requested, and the name is added once it arrives. Any other friend
 * gets a backdrop, a portrait if the atlas has one, and the name at once.
 */
#include "social/FriendTile.h"

#include "assets/IImageManager.h"
#include "data/records/FriendState.h"
#include "social/FacebookManager.h"
#include "social/FriendRecords.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double PICTURE_DELAY_SECONDS = 1;
constexpr double PORTRAIT_X = 32;

}  // namespace

FriendTile::FriendTile(IContext& context, const FriendState& record, bool cropped)
    : SkelSprite(context), _name(record.fbId.empty() ? record.nickname : record.fbNickname) {
    // Added first, so it lies behind the picture: 100 + 2 * 4 = 108 wide, starting at -4.
    if (!cropped) add(makeRef<Quad>(SIDE + 2 * FRAME, SIDE + 2 * FRAME, 0xffffff), {-FRAME, -FRAME});
    if (!record.fbId.empty()) {
        context.engine().delay(PICTURE_DELAY_SECONDS, this, &FriendTile::askForPicture, record.fbId);
        return;
    }
    addPicture("friend_backdrop");
    const std::string portrait = FriendRecords::portraitName(record.avatar);
    if (context.imageManager().hasAtlasPicture(portrait)) addGroup()->addPicture(portrait, {PORTRAIT_X, 0});
    addName(0.5);
}

void FriendTile::addOriginBadge(SkelSprite& holder, const FriendState& record) {
    constexpr Point CORNER{49, -6};
    // Relative to the corner piece: 49 + 36 = 85 across and -6 + 18 = 12 down.
    constexpr Box ICON_CENTRE{CORNER.x + 36, CORNER.y + 18};
    holder.addPicture("white_corner", CORNER);
    if (record.fbId.empty()) {
        holder.addCentred("icon_request_2", ICON_CENTRE, 0.35);
    } else {
        holder.addCentred("menu_icon_fb", ICON_CENTRE, 0.3);
    }
}

void FriendTile::askForPicture(const std::string& socialId) {
    if (!destroyed()) _context.facebookManager().getAvatar(socialId, weakCall(this, &FriendTile::showPicture));
}

void FriendTile::showPicture(SkelSprite& picture) {
    // The tile can be destroyed between the request and the picture's arrival, so this is checked
    // again here.
    if (destroyed()) return;
    addChild(&picture);
    addName(1);
}

void FriendTile::addName(double shadeAlpha) {
    // Two levels down, so that the layers which draw by depth put them over the picture.
    SkelSprite* foot = addGroup()->addGroup();
    foot->addStretched("avatar_shade", {0, SIDE / 2.0}, SIDE)->setAlpha(shadeAlpha);
    foot->addLabel(_name, FontStyle::SYSTEM_WHITE, {3, 8, 96, 90}, HAlign::LEFT, VAlign::BOTTOM);
}

}  // namespace skv
