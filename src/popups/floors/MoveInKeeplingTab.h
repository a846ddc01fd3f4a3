#pragma once

#include "popups/floors/MoveInOffer.h"

namespace skv {

// The three ways to fill a free place: a friend, the next resident from the street, or a skilled one for diamonds.
// It sends MOVE_IN_FRIEND_TAB, and ELEVATOR_MODE and ADD_SKILLED_KEEPLING, which bubble.
class MoveInKeeplingTab : public SkelSprite {
public:
    using Pieces = std::vector<Ref<DisplayObject>>;

    // A place kept for someone on his way shows only him, as the next to come, and offers nothing.
    MoveInKeeplingTab(IContext& context, int place, const MoveInOffer& offer, bool kept = false);

    int tabIndex() const { return _tabIndex; }
    // Runs the countdown to the next resident.
    void tick(double elapsedMillis);

    // The buttons of the friend offer and the instant one, and all that each of these offers consists of; none on a
    // kept place.
    SkelButton* getMoveInButton() const { return _friendButton; }
    SkelButton* getMoveInstantlyButton() const { return _instantButton; }
    const Pieces& getMoveInFriendSlot() const { return _friendPieces; }
    const Pieces& getMoveInstantlySlot() const { return _instantPieces; }

private:
    Pieces addSlot(int row, int titleId, double titleWidth = 400);
    void addFriendOffer();
    void addNextOffer(SkelSprite* avatar);
    void addInstantOffer(int price);
    void showButtons(bool live, bool grey);

    void onFriendButton();
    void onMoveInButton();
    void onInstantButton();

    int _tabIndex;
    // Whole milliseconds, as every counter of the frame loop.
    int _timeUntilKeepling;
    bool _isNewKeeplingFirstInQueue;
    int _secondsShown = 0;
    Pieces _friendPieces;
    Pieces _instantPieces;
    Ref<SkelButton> _friendButton;
    Ref<SkelButton> _moveInButton;
    Ref<SkelButton> _greyButton;
    Ref<SkelButton> _instantButton;
    Ref<StyledTextField> _arrivesLabel;
    Ref<StyledTextField> _countdown;
};

}  // namespace skv
