/*
 * Takes a typed code through a look-up to an invitation. A tap on the add button hides the input,
 * keeps the code and asks the friend manager, whose answer comes back through a callback. That
 * either warns the player or opens a window to confirm, and its OK invites by the code that was
 * kept. The player's own code and the requests already sent come in through setFriendCode, and
 * serve to turn down codes that can't lead to a new friend.
 */
#include "popups/friends/FriendsCodeTab.h"

#include "data/records/PlayerState.h"
#include "popups/friends/AddNeighbourByCodeWindow.h"
#include "social/FriendManager.h"
#include "ui/InputTextField.h"
#include "ui/ResolutionUtility.h"
#include "ui/StyledTextField.h"
#include "ui/Throbber.h"
#include "ui/windows/WarningPopup.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

// With scale 1, no offset and a height of 960, the box is 280 by 70 at x = 220 - 140 = 80 and y =
// 960 - 663 + 35 = 332.
Box FriendsCodeTab::inputArea(const IContext& context) {
    constexpr Point SIZE{280, 70};
    constexpr double MIDDLE_X = 220;
    constexpr double ABOVE_FOOT = 663;
    constexpr double DESIGN_HEIGHT = 960;
    const double scale = ResolutionUtility::getInputTextfieldScale(context);
    const double bottom = context.bounds().height;
    // On a screen too wide to be drawn pixel for pixel, the height beyond the design's counts unscaled.
    const double below = bottom - DESIGN_HEIGHT;
    // Zero on ordinary screens. With 100 of height beyond the design and a full HD scale of 2, it
    // is 50 - 100 = -50, and since it is subtracted below, the input moves down by 50.
    const double lift = ResolutionUtility::exceedsNonScaledResolution(context)
                            ? below / ResolutionUtility::fullHdScale(context) - below
                            : 0;
    const double width = SIZE.x * scale;
    const double height = SIZE.y * scale;
    return {(context.offset() + MIDDLE_X) * scale - width / 2, (bottom - ABOVE_FOOT) * scale - lift + height / 2, width,
            height};
}

FriendsCodeTab::FriendsCodeTab(IContext& context, InputTextField& input)
    : FriendsTab(context, "icon_request_2", text::FriendCodeTitle), _codeInputField(&input) {
    onPaper(addLabel(text::FriendCodePrompt, FontStyle::WINDOW_TITLE_SMALL, {50, 30}));
    add(context.windowFactory().getTallCodeSlot(303), {16, 80})
        ->addEventListener(TouchEvent::TOUCH, this, &FriendsCodeTab::onSlotTouch);
    addButton("btn_blue", text::AddFriend, {320, 80})->onTap(this, &FriendsCodeTab::onAdd);
    if (rewardIsOpen()) {
        onPaper(addLabel(invitationProgress(), FontStyle::WINDOW_TITLE_SMALL,
                         japanese() ? Box{45, 180, 460, 80} : Box{0, 180, TAB_WIDTH, 80}));
        addReward(*this, {230, 270}, {285, 260});
    }
    onPaper(addLabel(text::OwnFriendCode, FontStyle::WINDOW_TITLE_SMALL, {0, 350, TAB_WIDTH}));
    _ownCode = onPaper(addLabel("", FontStyle::CELEBRITY_FLOOR, {0, 388, TAB_WIDTH, 100}));
    // The throbber turns where the own code will appear, until setFriendCode removes it.
    _throbber->setY(400);
}

void FriendsCodeTab::setFriendCode(const std::string& code, const FriendIds& sentIds) {
    removeThrobber();
    _ownCode->setText(code);
    _sentIds = sentIds;
}

void FriendsCodeTab::setFocus(bool focus) {
    _codeInputField->setVisible(focus);
}

// The slot is only a picture, so a touch on it is handed on to the real input, which is a separate
// object.
void FriendsCodeTab::onSlotTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(event.currentTarget);
    if (touch && (touch->isBegan() || touch->isMoved())) _codeInputField->setFocus(true);
}

void FriendsCodeTab::onAdd() {
    // Leaves before the input is hidden, so the player can go on typing.
    if (_codeInputField->text().empty()) return;
    setFocus(false);
    if (!_context.hasInternetConnection()) return;
    // Kept for onConfirm, which runs much later and must invite by the code that was looked up,
    // whatever the input holds by then.
    _typedCode = _codeInputField->text();
    if (_typedCode == _ownCode->text()) {
        warn(text::FriendCodeOwn);
    } else {
        friendManager().getFriendInfoByCode(_typedCode, weakCall(this, &FriendsCodeTab::onFound));
    }
}

void FriendsCodeTab::onFound(const FriendIds& ids) {
    // The weak call covers a tab that no longer exists; this covers one that was destroyed but is
    // still referenced somewhere.
    if (destroyed()) return;
    // No id, a fake friend and an id without a record all end as an unknown code. The test for an
    // empty list has to come first, as front() needs an element.
    const bool nobody = ids.empty() || friendManager().isFakeFriend(ids.front());
    const FriendState* found = nobody ? nullptr : friendManager().getInfo(ids.front());
    const PlayerState& player = friendManager().playerState();
    if (!found) {
        warn(text::FriendCodeUnknown);
        // Among the warnings, only this one wipes the input; after the others the typed text
        // stays.
        _codeInputField->clear();
    } else if ((!found->fbId.empty() && found->fbId == player.fbId) || found->deviceId == player.deviceId) {
        // The fbId counts only when it is set, or else a stranger without one would match a player
        // without one.
        warn(text::FriendCodeOwn);
    } else if (friendManager().friendIsAdded(*found) || contains(_sentIds, found->deviceId)) {
        // A request that is still waiting for its answer is treated like an existing friend, so
        // nobody is asked twice.
        warn(text::AlreadyHave);
    } else {
        const auto window = _context.windowManager().open<AddNeighbourByCodeWindow>();
        window->init(*found);
        window->addEventListener(SkelEvents::OK, this, &FriendsCodeTab::onConfirm);
        _context.statistics().sendShowWindowStatistics("AddNeighbourByCodeWindow");
    }
}

// The input comes back with the friends window, when the warning has closed.
void FriendsCodeTab::warn(int textId) {
    _context.windowManager().open<WarningPopup>()->init(textId);
}

void FriendsCodeTab::onConfirm() {
    _context.statistics().sendInterfaceClick("OK@AddNeighbourByCodeWindow");
    friendManager().checkForInviteReward();
    friendManager().inviteFriend(_typedCode);
    _codeInputField->clear();
    saveAndReload();
}

}  // namespace skv
