/*
 * Holds what the friends tabs share, and moves the canvas of those that are lists. While a finger
 * drags, onDrag shifts the canvas directly and sums up the distance; on release it turns that sum
 * into a velocity. From then on tick does the work: it slows the list, drives it back from beyond
 * its ends and updates which slots are visible. length, position and moveBy pick the axis, so the
 * rest of the code is the same for both directions.
 */
#include "popups/friends/FriendsTab.h"

#include "data/records/PlayerState.h"
#include "platform/Loop.h"
#include "social/FriendManager.h"
#include "ui/StyledTextField.h"
#include "ui/Throbber.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

// A drag that has rested for longer ends without a fling.
constexpr int FLING_MILLIS = 100;
// A quick drag of 100 gives a velocity of 20. With the friction below, the list then moves 15,
// 11.25, 8.4 and so on, about 60 in all.
constexpr double FLING_SHARE = 0.2;
// Applied once per tick whatever the elapsed time, so velocities are distances per tick.
constexpr double FRICTION = 0.75;

}  // namespace

FriendsTab::FriendsTab(IContext& context, std::string_view iconName, int titleId)
    : SkelSprite(context),
      iconName(iconName),
      headerName(translate(titleId)),
      _throbber(makeRef<Throbber>(context, this)) {
    _throbber->setX(252);
    _throbber->setY(250);
    // Shown from the start; startAfresh hides it when the first data arrive.
    addThrobber();
}

void FriendsTab::tick(double elapsedMillis) {
    _throbber->tick(elapsedMillis);
}

void FriendsTab::addThrobber() {
    _throbber->show();
}

void FriendsTab::removeThrobber() {
    _throbber->hide();
}

bool FriendsTab::japanese() const {
    return _context.languageName() == LanguageType::JA_JA;
}

std::string FriendsTab::invitationProgress() const {
    return translate(text::InvitationProgress, concat(friendManager().playerState().invitedFriendsCount, '/',
                                                      FriendManager::REWARD_FRIENDS_COUNT));
}

bool FriendsTab::rewardIsOpen() const {
    return !friendManager().playerState().gotInvitedFriendsReward;
}

void FriendsTab::addReward(SkelSprite& holder, Point diamond, Point amount) {
    holder.addPicture("icon_diamond", diamond)->setTouchable(false);
    onPaper(holder.addLabel("x1", FontStyle::WINDOW_TITLE_BIG, {amount.x, amount.y, 0, 78}));
}

void FriendsTab::saveAndReload() {
    dispatch(SkelEvents::SAVE_GAME);
    dispatch(SkelEvents::FRIENDS_RELOAD);
}

FriendsListTab::FriendsListTab(IContext& context, std::string_view iconName, int titleId, Scrolling scrolling)
    : FriendsTab(context, iconName, titleId),
      _page(addGroup()),
      _canvas(addGroup(scrolling.start)),
      _scrolling(scrolling) {}

// Only the children go. Both sprites keep their listeners, and the canvas keeps its position, so a
// list that is reloaded stays where it was scrolled to.
void FriendsListTab::startAfresh() {
    removeThrobber();
    _page->destroyChildren();
    _canvas->destroyChildren();
}

SkelButton* FriendsListTab::addWideButton(std::string_view art, int textId, double y) {
    return _page->addButton(art, textId, {85, y}, 330);
}

void FriendsListTab::scrollByDragsOn(DisplayObject& surface) {
    surface.addEventListener(TouchEvent::TOUCH, this, &FriendsListTab::onDrag);
}

void FriendsListTab::onDrag(TouchEvent& event) {
    const Touch* touch = event.getTouch(event.currentTarget);
    if (!touch) return;
    if (touch->isBegan()) {
        // A finger put down stops a list that is still sliding.
        _distance = _velocity = 0;
    } else if (touch->isMoved() && length() > _scrolling.span) {
        const double movement = _scrolling.sideways ? touch->getHorizontalMovement() : touch->getVerticalMovement();
        moveBy(movement);
        _distance += movement;
        _slideTime = _context.loop().now();
    } else if (touch->isEnd()) {
        // _slideTime is empty unless this drag has moved the list, so a tap or a list that fits
        // its span gets no fling.
        if (_slideTime && _context.loop().now() - *_slideTime < FLING_MILLIS) _velocity += _distance * FLING_SHARE;
        _distance = 0;
        _slideTime.reset();
    }
}

void FriendsListTab::moveBy(double distance) {
    _scrolling.sideways ? _canvas->setX(position() + distance) : _canvas->setY(position() + distance);
}

void FriendsListTab::tick(double elapsedMillis) {
    FriendsTab::tick(elapsedMillis);
    if (length() <= _scrolling.span) {
        // A list that has shrunk while it was scrolled could not be dragged back.
        _canvas->setPosition(_scrolling.start);
        _velocity = 0;
    } else if (position() + length() < _scrolling.span - MARGIN) {
        // With a span of 700 and a list of 1000, this begins below 700 - 60 - 1000 = -360. It
        // replaces any fling, and a bounce of 15 moves the list back by 11.25 per tick until it is
        // within its limits.
        _velocity = _scrolling.bounce;
    } else if (position() > _scrolling.limit) {
        _velocity = -_scrolling.bounce;
    }
    _velocity *= FRICTION;
    moveBy(_velocity);

    // Done after the move, so that the slots are judged by where they now are. Their own places
    // count from the canvas, hence the sums.
    for (const auto& slot : _canvas->children()) {
        slot->setVisible(inView({_canvas->x() + slot->x(), _canvas->y() + slot->y(), slot->width(), slot->height()}));
    }
}

}  // namespace skv
