/*
 * Loads the player's friends and shows those without a home floor in a grid that scrolls by touch.
 * reloadFriends starts a round, and the server's list or, on a connection error, the built-in one
 * ends it in onFriends, which fills the grid and announces it. Touches move the grid and leave a
 * velocity behind; tick applies that velocity, springs the grid back and hides the slots outside
 * the band, so it must keep running. A chosen friend is sent off as a new resident, after which
 * the list is loaded again.
 */
#include "popups/floors/MoveInAFriendTab.h"

#include "data/records/KeeplingState.h"
#include "events/MoveInKeeplingEvent.h"
#include "popups/floors/FriendSlot.h"
#include "residents/Keepling.h"
#include "residents/KeeplingFactory.h"
#include "social/FacebookManager.h"
#include "social/FriendManager.h"
#include "ui/StyledTextField.h"
#include "ui/Throbber.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr int COLUMNS = 4;
constexpr double GAP = 20;
constexpr double PITCH = FriendSlot::SIZE + GAP;
constexpr double GRID_WIDTH = COLUMNS * PITCH - GAP;
constexpr Point GRID_PLACE{(Window::WIDTH - GRID_WIDTH) / 2, 180};
// A friend shows only while wholly inside this band.
constexpr double BAND_TOP = 150;
constexpr double HEIGHT = 450;
// The grid springs back once its bottom is this far inside the band, or its top below the limit.
constexpr double MARGIN = 60;
constexpr double LOWEST_TOP = 200;
constexpr double SPRING_SPEED = 10;
constexpr double FRICTION = 0.75;
constexpr int FLICK_MILLIS = 100;
constexpr double FLICK_GAIN = 0.2;

}  // namespace

MoveInAFriendTab::MoveInAFriendTab(IContext& context) : SkelSprite(context) {
    add(context.windowFactory().getBigSlot(), {Window::SLOT_X, 128});
    _grid = addGroup(GRID_PLACE);
    _grid->addEventListener(TouchEvent::TOUCH, this, &MoveInAFriendTab::onGridTouch);
    _inviteButton = addButton("btn_blue", text::InviteMore, {211, 500})->onTap(this, &MoveInAFriendTab::onInvite);
    _inviteButton->setVisible(false);
    _throbber = makeRef<Throbber>(context, this);
    _throbber->centreIn({0, BAND_TOP, Window::WIDTH, 400});
}

void MoveInAFriendTab::reloadFriends() {
    _friendsLoaded = false;
    _throbber->show();
    FriendManager& friends = _context.friendManager();
    // Added anew for each round, as onFriends removes it again.
    friends.addEventListener(SkelEvents::CONNECTION_ERROR, this, &MoveInAFriendTab::onConnectionError);
    friends.reloadInGameFriends(weakCall(this, &MoveInAFriendTab::onFriends));
}

void MoveInAFriendTab::onConnectionError() {
    onFriends(_context.friendManager().getFakeFriends());
}

void MoveInAFriendTab::onFriends(const std::vector<std::string>& ids) {
    if (destroyed()) return;
    _context.friendManager().removeListenersOf(this);
    _throbber->hide();
    _inviteButton->setVisible(true);
    fillGrid(ids);
    // Set before the event, so that a listener asking friendsLoaded gets true.
    _friendsLoaded = true;
    dispatch(SkelEvents::FRIENDS_LOADED, Event::BUBBLES);
}

void MoveInAFriendTab::fillGrid(const std::vector<std::string>& ids) {
    _grid->destroyChildren();
    _grid->setPosition(GRID_PLACE);
    _slots.clear();
    FriendManager& friends = _context.friendManager();
    for (const std::string& id : ids) {
        const FriendState* record = friends.getInfo(id);
        if (!record || record->homeFloor > NO_FLOOR) continue;
        // Places are counted by slots made, not by ids, so skipped friends leave no holes: the
        // sixth slot gets column 1, row 1.
        const int column = count(_slots) % COLUMNS;
        const int row = count(_slots) / COLUMNS;
        _slots.emplace_back(_grid->addNew<FriendSlot>({column * PITCH, row * PITCH}, friends.getKeeplingState(id)));
        _slots.back()->addEventListener(SkelEvents::TOUCH_FAP, this, &MoveInAFriendTab::onFriendChosen);
    }
    if (_slots.empty()) {
        onPaper(_grid->addLabel(text::NoFriendsToMoveIn, FontStyle::WINDOW_TITLE_BIG, {0, 20, GRID_WIDTH, 110}));
        onPaper(_grid->addLabel(text::NoFriendsToMoveInHint, FontStyle::WINDOW_TITLE_SMALL,
                                {30, 135, GRID_WIDTH - 60, 130}));
    }
}

SkelSprite* MoveInAFriendTab::getFriend() const {
    return _slots.empty() ? nullptr : _slots.front().get();
}

void MoveInAFriendTab::onFriendChosen(Event& event) {
    const Ref<Keepling> keepling =
        _context.keeplingFactory().createKeepling(as<FriendSlot>(event.currentTarget)->keeplingState);
    dispatch<MoveInKeeplingEvent>(SkelEvents::MOVE_IN_FRIEND, keepling, Event::BUBBLES);
    // A listener may have closed the tab by now. Otherwise the reload leaves the friend out if he
    // has a floor by then.
    if (!destroyed()) reloadFriends();
}

void MoveInAFriendTab::onInvite() {
    _context.facebookManager().invite();
}

double MoveInAFriendTab::gridHeight() const {
    // Rounds up to whole rows: 9 slots make 3 rows, 3 * 120 - 20 = 340. An empty grid gives -20,
    // which is too little to scroll.
    const int rows = (count(_slots) + COLUMNS - 1) / COLUMNS;
    return rows * PITCH - GAP;
}

// As soon as a row lies outside the band, or nobody in it could be chosen.
bool MoveInAFriendTab::scrolls() const {
    // Two rows end at 180 + 220 = 400 and stay still; three end at 520 and scroll.
    return GRID_PLACE.y + gridHeight() > HEIGHT;
}

void MoveInAFriendTab::onGridTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(_grid);
    if (!touch) return;
    if (touch->isBegan()) {
        _dragged = _velocity = 0;
    } else if (touch->isMoved() && scrolls()) {
        _dragged += touch->getVerticalMovement();
        _grid->setY(_grid->y() + touch->getVerticalMovement());
        _lastMoveTime = _context.now();
    } else if (touch->isEnd()) {
        // Only a finger lifted within 100 ms of its last move flicks: a drag of 100 pixels adds 20
        // to the velocity, and one held still before lifting adds nothing.
        if (_lastMoveTime && _context.now() - *_lastMoveTime < FLICK_MILLIS) _velocity += FLICK_GAIN * _dragged;
        _dragged = 0;
        _lastMoveTime.reset();
    }
}

void MoveInAFriendTab::tick(double elapsedMillis) {
    _throbber->tick(elapsedMillis);
    if (scrolls() && _grid->y() + gridHeight() < HEIGHT - MARGIN) {
        // Set afresh on each tick outside the limits; after friction the grid moves back by 7.5
        // pixels a tick.
        _velocity = SPRING_SPEED;
    } else if (scrolls() && _grid->y() > LOWEST_TOP) {
        _velocity = -SPRING_SPEED;
    }
    _velocity *= FRICTION;
    _grid->setY(_grid->y() + _velocity);
    for (FriendSlot* slot : _slots) {
        const double top = _grid->y() + slot->y();
        slot->setVisible(top >= BAND_TOP && top + FriendSlot::SIZE <= HEIGHT);
    }
}

void MoveInAFriendTab::destroy() {
    // A round may still be open, with its error listener on the manager.
    _context.friendManager().removeListenersOf(this);
    SkelSprite::destroy();
}

}  // namespace skv
