/*
 * Fills two tabs with friends' tiles and sends invitations through Facebook. The shared base walks
 * the ids, has the subclass make each tile and places it by the number of tiles already there. In
 * the tab for choosing friends, a tile announces its mark by an event, upon which the tab decides
 * afresh which of two buttons in the same spot is visible. The result of an invitation arrives
 * later and is recorded first; only then does the tab react and reload, if it still exists.
 */
#include "popups/friends/FriendsGridTabs.h"

#include "social/FacebookManager.h"
#include "social/FriendManager.h"
#include "ui/StyledTextField.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr int SLOTS_PER_ROW = 4;

class StateChangeEvent final : public Event {
public:
    static constexpr EventType STATE_CHANGED = "state_changed";

    explicit StateChangeEvent(bool selected) : Event(STATE_CHANGED), selected(selected) {}

    bool selected;
};

// Japanese has no blanks, so a text gets one where it may break.
std::string breakInHalf(std::string_view text) {
    std::u16string units = platform::toUtf16(text);
    // Six units get the blank at 6 / 2 - 1 = 2, so two stand before it and four after. With fewer
    // than two, the unsigned subtraction would wrap round to a position far outside the text.
    // Counting in UTF-16 keeps the blank from landing inside a character's UTF-8 bytes.
    if (units.size() >= 2) units.insert(units.size() / 2 - 1, 1, u' ');
    return platform::toUtf8(units);
}

}  // namespace

FriendsGridTab::FriendsGridTab(IContext& context, std::string_view iconName, int titleId, Grid grid)
    : FriendsListTab(context, iconName, titleId,
                     {.start = {50, MARGIN}, .span = grid.height, .limit = grid.limit, .bounce = grid.bounce}),
      _grid(grid) {
    scrollByDragsOn(*_canvas);
}

void FriendsGridTab::fillGrid(const FriendIds& ids) {
    for (const std::string& id : ids) {
        FriendState* record = friendManager().getInfo(id);
        // An id without a record is skipped and leaves no gap, because the position follows from
        // the children's count and not from the loop: after five tiles the next goes to column 1,
        // row 1. This needs a canvas that starts empty, so both callers run startAfresh first.
        if (!record) continue;
        const int column = _canvas->numChildren() % SLOTS_PER_ROW;
        const int row = _canvas->numChildren() / SLOTS_PER_ROW;
        // The slots are placed by their own size, frame to frame.
        const Ref<SkelSprite> slot = makeSlot(*record);
        _canvas->add(slot, {column * slot->width(), row * slot->height()});
    }
}

void FriendsGridTab::addRewardProgress(double y) {
    if (!rewardIsOpen()) return;
    onPaper(_page->addLabel(invitationProgress(), FontStyle::WINDOW_TITLE_SMALL, {150, y, 250, 70}));
    _page->addLabel(translate(text::Reward) + ":", FontStyle::PRODUCT_LABEL, {0, y + 78, 540});
    addReward(*_page, {205, y + 110}, {265, y + 100});
}

void FriendsGridTab::addInviteAllButton(double y) {
    addWideButton("request_button", text::InviteFriends, y)->onTap(this, &FriendsGridTab::inviteAll);
}

// The invitation is on its way even if the window has closed meanwhile, so it is noted in any case.
void FriendsGridTab::invite(std::optional<FriendIds> ids) {
    _context.facebookManager().invite(
        std::move(ids), [&friends = friendManager(), tab = Weak(this)](const FacebookManager::DialogResult& result) {
            // These two calls go through the captured manager and not through the tab, which may
            // be gone by now. The manager is captured by reference and so has to outlive the
            // dialog.
            friends.checkForInviteReward();
            friends.addPartnerSentRequests(result);
            if (!tab) return;
            tab->onInvited();
            tab->saveAndReload();
        });
}

// A tile has to fit at the bottom in full, while a negative threshold gives some slack at the top:
// with -12, it may stick out by up to 12.
bool FriendsGridTab::inView(const Box& slot) const {
    return slot.top() >= _grid.threshold && slot.bottom() <= _grid.height;
}

// A tile that a tap selects.
class FriendsFacebookTab::FriendSlot final : public SkelSprite {
public:
    FriendSlot(IContext& context, FriendState& record) : SkelSprite(context), friendState(&record) {
        addChild(context.friendManager().getAvatar(record));
        addPicture("corner_friend", {49, -1.5});
        _mark = addPicture("friend_selection", {66, 2});
        _mark->setVisible(false);
        addEventListener(TouchEvent::TOUCH, this, &FriendSlot::onTouch);
    }

    // The mark's visibility is the selection itself, so there is no second flag to keep in step.
    bool selected() const { return _mark->visible(); }
    // Sends the event even when the state stays the same, so a listener can't take it as proof of
    // a change.
    void setSelected(bool selected) {
        _mark->setVisible(selected);
        dispatch<StateChangeEvent>(selected);
    }

    const Ref<FriendState> friendState;

private:
    void onTouch(TouchEvent& event) {
        const Touch* touch = event.getTouch(this);
        if (!touch) return;
        // Remembers whether the last of these two phases was a move. Dragging the list by a tile
        // therefore doesn't select it on release, and the next touch starts clean.
        if (touch->isBegan() || touch->isMoved()) _moved = touch->isMoved();
        if (touch->isEnd() && !_moved) setSelected(!selected());
    }

    Ref<SkelSprite> _mark;
    bool _moved = false;
};

FriendsFacebookTab::FriendsFacebookTab(IContext& context)
    : FriendsGridTab(context, "icon_reguest_fb", text::FriendsTitle,
                     {.height = HEIGHT, .limit = MARGIN, .bounce = 10, .threshold = -12}) {}

void FriendsFacebookTab::setFriends(const FriendIds& ids) {
    startAfresh();
    _slots.clear();
    // Without friends, the two buttons that updateButtons works on are not made, so this path must
    // not reach it.
    if (ids.empty()) return addEmptyView();

    constexpr double BUTTON_Y = 465;
    _inviteSelected = addWideButton("request_button_green", text::InviteSelected, BUTTON_Y)
                          ->onTap(this, &FriendsFacebookTab::inviteSelected);
    _inviteSelectedLocked = addWideButton("flash0", text::InviteSelectedLocked, BUTTON_Y);
    addInviteAllButton(590);
    fillGrid(ids);
    // No tile is marked yet, so this settles on the locked button; later calls come from the
    // tiles' events.
    updateButtons();
}

void FriendsFacebookTab::addEmptyView() {
    const std::string message = translate(text::NoFriendsToList);
    onPaper(_page->addLabel(japanese() ? breakInHalf(message) : message, FontStyle::WINDOW_TITLE_SMALL,
                            {japanese() ? 58.0 : 50.0, 100, 450, 100}));
    addRewardProgress(250);
    addInviteAllButton(500);
}

Ref<SkelSprite> FriendsFacebookTab::makeSlot(FriendState& record) {
    // The list holds the same tiles as the canvas, but with their own type, which selectedIds and
    // onInvited need.
    const auto slot = _slots.emplace_back(makeRef<FriendSlot>(_context, record));
    slot->addEventListener(StateChangeEvent::STATE_CHANGED, this, &FriendsFacebookTab::updateButtons);
    return slot;
}

FriendIds FriendsFacebookTab::selectedIds() const {
    FriendIds ids;
    for (const FriendSlot* slot : _slots) {
        // Collects the fbId from the record, which need not be the id that the tile was looked up
        // by.
        if (slot->selected()) ids.push_back(slot->friendState->fbId);
    }
    return ids;
}

void FriendsFacebookTab::updateButtons() {
    const bool any = !selectedIds().empty();
    _inviteSelected->setVisible(any);
    _inviteSelectedLocked->setVisible(!any);
}

void FriendsFacebookTab::onInvited() {
    // Each tile sends its event, so the buttons are worked out again every time, and the last
    // round leaves the locked one showing.
    for (FriendSlot* slot : _slots) slot->setSelected(false);
}

FriendsInvitationsTab::FriendsInvitationsTab(IContext& context)
    : FriendsGridTab(context, "icon_request_letter", text::InvitationsTitle,
                     {.height = HEIGHT, .limit = 120, .bounce = 30, .threshold = -30}) {}

void FriendsInvitationsTab::setSentRequests(const FriendIds& ids) {
    startAfresh();
    fillGrid(ids);
    // The reward and the button for inviting everyone fill the room of an empty list; as soon as
    // there are requests, the grid has the tab to itself.
    if (!ids.empty()) return;
    addRewardProgress(150);
    addInviteAllButton(400);
}

// The tiles take touches only so that the list can be dragged by them.
Ref<SkelSprite> FriendsInvitationsTab::makeSlot(FriendState& record) {
    const auto slot = makeRef<SkelSprite>(_context);
    slot->addChild(friendManager().getAvatar(record));
    slot->addPicture("white_corner", {49, -6});
    slot->addPicture("clock_icon", {64, 0});
    return slot;
}

}  // namespace skv
