#pragma once

#include "ui/SkelSprite.h"

namespace skv {

class FriendState;

// A friend's picture with the name across its foot. A picture from the social network comes a second late at best.
class FriendTile final : public SkelSprite {
public:
    static constexpr int SIDE = 100;
    // The white frame lies outside the tile.
    static constexpr int FRAME = 4;

    FriendTile(IContext& context, const FriendState& record, bool cropped);

    // Puts a badge on the top right corner of a tile that says how the two became friends.
    static void addOriginBadge(SkelSprite& holder, const FriendState& record);

private:
    void askForPicture(const std::string& socialId);
    void showPicture(SkelSprite& picture);
    void addName(double shadeAlpha);

    std::string _name;
};

}  // namespace skv
