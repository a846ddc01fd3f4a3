#include "popups/floors/FriendSlot.h"

#include "data/records/KeeplingState.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "social/FriendManager.h"
#include "vantor/events/TapMediator.h"

namespace skv {

FriendSlot::FriendSlot(IContext& context, const Ref<KeeplingState>& state)
    : SkelSprite(context), keeplingState(state), _taps(makeRef<TapMediator>(this, DPI)) {
    const FriendState& record = *state->friendState;
    add(context.friendManager().getAvatar(record), {});
    addTouchArea({0, 0, SIZE, SIZE});

    // The badge tells a friend from the social network from one who was added by code.
    SkelSprite* corner = addPicture("white_corner");
    corner->setX(SIZE - corner->width());
    const bool social = !record.SOCIALID.empty();
    corner->addCentred(social ? "menu_icon_fb" : "icon_request_2", {corner->width() - 18, 16}, social ? 0.3 : 0.35);
}

void FriendSlot::destroy() {
    _taps->destroy();
    SkelSprite::destroy();
}

}  // namespace skv
