#pragma once

#include <optional>

#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class FriendSlot;
class Throbber;

// The friends who do not live in the shelter yet, in a grid. It sends FRIENDS_LOADED and MOVE_IN_FRIEND, which bubble.
class MoveInAFriendTab : public SkelSprite {
public:
    explicit MoveInAFriendTab(IContext& context);

    // Asks the server. Without an answer the built-in friends are shown.
    void reloadFriends();
    bool friendsLoaded() const { return _friendsLoaded; }
    // The first of the grid, if any.
    SkelSprite* getFriend() const;
    void tick(double elapsedMillis);
    void destroy() override;

private:
    void onConnectionError();
    void onFriends(const std::vector<std::string>& ids);
    void fillGrid(const std::vector<std::string>& ids);
    void onFriendChosen(Event& event);
    void onInvite();
    void onGridTouch(TouchEvent& event);
    double gridHeight() const;
    bool scrolls() const;

    Ref<SkelSprite> _grid;
    Ref<SkelButton> _inviteButton;
    Ref<Throbber> _throbber;
    std::vector<Ref<FriendSlot>> _slots;
    bool _friendsLoaded = false;
    // Since the touch began.
    double _dragged = 0;
    std::optional<std::int64_t> _lastMoveTime;
    // In pixels a tick.
    double _velocity = 0;
};

}  // namespace skv
