/*
 * Lays out up to three offers as rows and counts down to the next resident. The constructor turns
 * the offer into a time and a queue flag, then builds the rows; tick runs the time down and
 * switches the middle row between countdown and button. A tap dispatches an event and leaves the
 * rest to the listeners, except that moving in the next resident also destroys the tab. Owners
 * reach the friend and instant rows through lists of their pieces.
 */
#include "popups/floors/MoveInKeeplingTab.h"

#include <limits>

#include "enums/LanguageType.h"
#include "residents/Keepling.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"
#include "vantor/Numbers.h"

namespace skv {
namespace {

// The values are row numbers from the top: INSTANT starts at 2 * 168 = 336, its button at 406.
enum Row { FRIEND, NEXT, INSTANT };

constexpr double ROW_PITCH = 168;
constexpr double LAST_SECOND = 1000;
constexpr std::string_view BLUE = "btn_blue";

Point portraitPlace(int row) {
    return {100, row * ROW_PITCH + 48};
}

Point buttonPlace(int row) {
    return {345, row * ROW_PITCH + 70};
}

}  // namespace

// On a kept place only the middle row is built, and the queue flag is dropped, so the live button
// never shows there.
MoveInKeeplingTab::MoveInKeeplingTab(IContext& context, int place, const MoveInOffer& offer, bool kept)
    : SkelSprite(context),
      _tabIndex(place),
      // A wait that is still being looked up has no countdown.
      _timeUntilKeepling(offer.millisUntilArrival > std::numeric_limits<int>::max() ? 0
                                                                                    : cut(offer.millisUntilArrival)),
      _isNewKeeplingFirstInQueue(offer.firstInQueue && !kept) {
    if (!kept) addFriendOffer();
    addNextOffer(offer.waitingAvatar);
    if (!kept) addInstantOffer(offer.instantPrice);
}

MoveInKeeplingTab::Pieces MoveInKeeplingTab::addSlot(int row, int titleId, double titleWidth) {
    const double top = row * ROW_PITCH;
    return {add(_context.windowFactory().getSmallSlot(), {Window::SLOT_X, top}),
            onPaper(addLabel(titleId, FontStyle::PRODUCT_NAME,
                             {(Window::WIDTH - titleWidth) / 2, top + 14, titleWidth, 36}))};
}

void MoveInKeeplingTab::addFriendOffer() {
    _friendPieces = addSlot(FRIEND, text::MoveInFriend);
    _friendButton = addButton(BLUE, text::MoveIn, buttonPlace(FRIEND))->onTap(this, &MoveInKeeplingTab::onFriendButton);
    _friendPieces.emplace_back(_friendButton);
    _friendPieces.emplace_back(addPicture("fb_friend", {82, portraitPlace(FRIEND).y}));
}

void MoveInKeeplingTab::addNextOffer(SkelSprite* avatar) {
    addSlot(NEXT, text::MoveInNext);
    if (avatar) addPortrait(*avatar, portraitPlace(NEXT));
    const Point button = buttonPlace(NEXT);
    _arrivesLabel = addLabel(text::ArrivesIn, FontStyle::PRODUCT_LABEL, {175, button.y, 160, 68}, HAlign::RIGHT);
    onPaper(_countdown = addLabel("", FontStyle::WINDOW_TITLE_SMALL, {button.x, button.y, 212, 68}, HAlign::LEFT));
    _moveInButton = addButton(BLUE, text::MoveIn, button)->onFirstTap(this, &MoveInKeeplingTab::onMoveInButton);
    _greyButton = addButton("btn_grey_medium", text::MoveIn, button);

    const bool expected = _timeUntilKeepling > 0;
    // The live button needs both an ended wait and the first place in the queue.
    const bool canCome = !expected && _isNewKeeplingFirstInQueue;
    _arrivesLabel->setVisible(expected);
    showButtons(canCome, !canCome);
}

void MoveInKeeplingTab::addInstantOffer(int price) {
    _instantPieces = addSlot(INSTANT, text::MoveInInstant, _context.languageName() == LanguageType::RU_RU ? 500 : 400);
    _instantButton = addPriceButton(concat(Utils::formatAmount(price, _context), " ", translate(text::PremiumBuy)),
                                    buttonPlace(INSTANT))
                         ->onTap(this, &MoveInKeeplingTab::onInstantButton);
    _instantPieces.emplace_back(_instantButton);
    if (const Keepling* keepling = _context.nextInstantKeepling) {
        SkelSprite* portrait = add(keepling->avatar(), portraitPlace(INSTANT));
        _instantPieces.emplace_back(portrait);
    }
}

void MoveInKeeplingTab::showButtons(bool live, bool grey) {
    _moveInButton->setVisible(live);
    _greyButton->setVisible(grey);
}

// The tab does not change by itself when the time is up: the window is filled afresh as the resident arrives.
void MoveInKeeplingTab::tick(double elapsedMillis) {
    // The tab destroys itself in onMoveInButton, and may be ticked once more after that.
    if (destroyed()) return;
    // Within the last second the time stands still, and only a resident who is first in the queue
    // gets the live button.
    if (_timeUntilKeepling <= LAST_SECOND) {
        if (_isNewKeeplingFirstInQueue) showButtons(true, false);
        return;
    }
    _timeUntilKeepling = cut(_timeUntilKeepling - elapsedMillis);
    if (_timeUntilKeepling <= LAST_SECOND) {
        _countdown->setVisible(false);
        _arrivesLabel->setVisible(false);
        return;
    }
    showButtons(false, false);
    // More than 1000 ms are left here, so at least 1 is shown, and the initial 0 of _secondsShown
    // lets the first text through. 61500 ms give 61, and the text stays until the time falls below
    // 61000.
    const int seconds = _timeUntilKeepling / 1000;
    if (seconds != std::exchange(_secondsShown, seconds))
        _countdown->setText(Utils::formatTimeSimple(seconds, _context));
}

void MoveInKeeplingTab::onFriendButton() {
    // Does not bubble, so the listener must be on the tab itself.
    dispatch(SkelEvents::MOVE_IN_FRIEND_TAB);
}

void MoveInKeeplingTab::onMoveInButton() {
    // Sent first, as the event has to bubble up from a tab still in place.
    dispatch(SkelEvents::ELEVATOR_MODE, Event::BUBBLES);
    destroy();
}

void MoveInKeeplingTab::onInstantButton() {
    dispatch(SkelEvents::ADD_SKILLED_KEEPLING, Event::BUBBLES);
}

}  // namespace skv
