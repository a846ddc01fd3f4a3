#pragma once

#include <array>
#include <optional>

#include "platform/Clock.h"
#include "social/FriendRequests.h"
#include "social/tunnel/TunnelScroll.h"
#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class FriendShaft;
class MoveEvent;
class Neighborhood;
class TunnelBackground;
class TunnelPassage;

// The scene beside the shelter: the player's avatar walks until the friends have loaded, and then collects supplies
// from their shafts. The tunnel's layers hang under it, so its x scrolls them all.
// It sends TUNNEL_LOADED and TUNNEL_LEFT, and passes on the shafts' SOCIAL and NEW_WINDOW.
class Tunnel final : public SkelSprite {
public:
    enum class State { STARTING, LOADING, LOADED, SHOW, LEAVING, LEAVE, LEFT };

    // Of the loading walk, in pixels per tick.
    static constexpr int SPEED = 4;
    // Of the scroll on leaving, in pixels per second.
    static constexpr double SWIPE_SPEED = 4000;

    explicit Tunnel(IContext& context);

    // Makes the walker anew if the player's avatar has changed.
    void initKepler();
    void startLoading();
    void tick(double elapsedMillis);

    void enableSlide();
    void disableSlide();
    // Ends the visit's input. A collection that has begun is still credited.
    void disable();
    // Scrolls back to the start of the row, and on to the entrance.
    void startLeaving();

    void refreshFriendTimer();
    void onLanguageChanged();

    State state() const { return _state; }
    Keepling* walker() const { return _walker; }
    // Counted from 0; the one after the last friend's is the add-friend shaft. Null where there is none.
    FriendShaft* getFriendShaft(int index) const;

    void highlight() override;
    void greyOut() override;

private:
    void showCancelButton();
    void showLoadingText(std::optional<int> stops);
    void walk(double elapsedMillis);
    void onFriendList(int visit, const FriendIds& ids);
    void onConnectionError();
    void giveUpWaiting(int visit);
    void buildNeighborhood(int visit, const FriendIds& ids);
    FriendIds withoutRepeats(const FriendIds& ids) const;
    void scrollIn();

    void browse();
    void onSwipe(TouchEvent& event);
    void onMiddleShaft(MoveEvent& event);
    void onShaftChanged();
    void onWalked();
    void onSupply(Event& event);

    void scrollTo(double target, void (Tunnel::*then)());
    void leave();
    void onLeft();

    State _state = State::STARTING;
    // Counts the visits, so that a late answer is not taken for a later one's.
    int _visit = 0;
    bool _awaitingList = false;
    platform::Millis _loadingStart = 0;
    double _minimumLoadingMillis = 0;
    double _textMillis = 0;
    TunnelScroll _scroll;

    Ref<TunnelPassage> _passage;
    Ref<Keepling> _walker;
    // With no, one, two and three full stops.
    std::array<Ref<StyledTextField>, 4> _loadingTexts;
    Ref<SkelButton> _cancelButton;
    Ref<Quad> _swipeSurface;
    Ref<Neighborhood> _neighborhood;
    Ref<TunnelBackground> _background;
};

}  // namespace skv
