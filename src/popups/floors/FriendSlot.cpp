/*
 * Builds a friend's tile from avatar, touch area and origin badge, and keeps a tap mediator that
 * lives as long as the tile.
 */
#include "popups/floors/FriendSlot.h"

#include "data/records/KeeplingState.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "social/FriendManager.h"
#include "social/FriendTile.h"
#include "vantor/events/TapMediator.h"

namespace skv {

FriendSlot::FriendSlot(IContext& context, const Ref<KeeplingState>& state)
    : SkelSprite(context),
      keeplingState(state),
      _taps(makeRef<TapMediator>(this, context.platform().device->dotsPerInch)) {
    // The state must carry a friend record; avatar and badge both come from it.
    const FriendState& record = *state->friendState;
    add(context.friendManager().getAvatar(record), {});
    addTouchArea({0, 0, SIZE, SIZE});
    FriendTile::addOriginBadge(*this, record);
}

void FriendSlot::destroy() {
    // Goes before the sprite it was made for.
    _taps->destroy();
    SkelSprite::destroy();
}

}  // namespace skv
