/*
 * Shows a row for each request and sends the player's answer to the friend manager or to Facebook.
 * A tapped row first locks itself and then dispatches an event; the tab's handler reads the
 * request and the asker back from the event's target. The reply leads to saveAndReload, whose
 * events reach the window, and its reload ends in setRequests, which replaces all the rows.
 */
#include "popups/friends/FriendsRequestsTab.h"

#include "data/records/PlayerState.h"
#include "social/FacebookManager.h"
#include "social/FriendManager.h"
#include "ui/StyledTextField.h"
#include "ui/Throbber.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double ROW_GAP = 20;

}  // namespace

// One request, which can be answered once.
class FriendsRequestsTab::Row final : public SkelSprite {
public:
    static constexpr EventType ACCEPT_REQUEST = "accept_request";
    static constexpr EventType REJECT_REQUEST = "reject_request";

    Row(IContext& context, FriendRequest request, FriendState& asker)
        : SkelSprite(context), request(std::move(request)), asker(&asker) {
        addChild(context.friendManager().getAvatar(asker));
        _accept = addButton("btn_blue", text::AcceptRequest, {130, 5})->onTap(this, &Row::accept);
        _reject = add(context.windowFactory().getXBtn(), REJECT_BUTTON)->onTap(this, &Row::reject);
        _throbber = makeRef<Throbber>(context, _accept);
        _throbber->setX(80);
        _throbber->setY(11);
    }

    void tick(double elapsedMillis) { _throbber->tick(elapsedMillis); }

    // The handlers need both after the tap, so the row keeps its own copy of the request and a
    // reference to the asker's record.
    const FriendRequest request;
    const Ref<FriendState> asker;

private:
    static constexpr Point REJECT_BUTTON{375, 11};

    void accept() {
        answer(ACCEPT_REQUEST);
        _throbber->show();
    }
    void reject() { answer(REJECT_REQUEST); }
    // The listener goes and the reject button is hidden before the event is sent, so that no
    // second answer can follow from this row. The row stays locked until a reload replaces it.
    void answer(EventType type) {
        _accept->removeListenersOf(this);
        _accept->setText("");
        _reject->setVisible(false);
        add(_context.windowFactory().getXBtnDisabled(), REJECT_BUTTON);
        dispatch(type);
    }

    Ref<SkelButton> _accept;
    Ref<SkelButton> _reject;
    Ref<Throbber> _throbber;
};

FriendsRequestsTab::FriendsRequestsTab(IContext& context)
    : FriendsListTab(context, "icon_request_keepling", text::RequestsTitle,
                     {.start = {50, MARGIN}, .span = HEIGHT, .limit = 120, .bounce = 15}) {
    // The canvas itself survives startAfresh, so this is done once, while the touch area on the
    // page has to be added again with each list.
    scrollByDragsOn(*_canvas);
}

void FriendsRequestsTab::setRequests(std::vector<FriendRequest> requests) {
    const PlayerState& player = friendManager().playerState();
    // The player's own id may be of either kind, so both are compared.
    std::erase_if(requests, [&](const FriendRequest& request) {
        return request.friendId == player.fbId || request.friendId == player.deviceId;
    });
    startAfresh();
    // The rows were destroyed with the canvas's children; without this, tick would go on ticking
    // them.
    _rows.clear();
    scrollByDragsOn(*_page->addTouchArea({0, 0, TAB_WIDTH, HEIGHT}));
    if (requests.empty()) addEmptyView();

    double y = 0;
    for (const FriendRequest& request : requests) {
        FriendState* asker = friendManager().getInfo(request.friendId);
        // Such a request leaves no gap, because y only grows after a row has been added.
        if (!asker) continue;
        Row* row = _rows.emplace_back(_canvas->addNew<Row>({0, y}, request, *asker));
        row->addEventListener(Row::ACCEPT_REQUEST, this, &FriendsRequestsTab::onAccept);
        row->addEventListener(Row::REJECT_REQUEST, this, &FriendsRequestsTab::onReject);
        y += row->height() + ROW_GAP;
    }
}

void FriendsRequestsTab::addEmptyView() {
    onPaper(_page->addLabel(text::NoRequests, FontStyle::WINDOW_TITLE_BIG, {50, 250, 450, 100}));
    addWideButton("request_button", text::InviteFriends, 500)->onTap(this, &FriendsRequestsTab::invite);
}

// This invitation does not count towards the reward.
void FriendsRequestsTab::invite() {
    // The dialog can outlast the tab. What was sent is recorded in any case, and only the reload
    // depends on the tab.
    _context.facebookManager().invite(
        std::nullopt, [&friends = friendManager(), tab = Weak(this)](const FacebookManager::DialogResult& result) {
            friends.addPartnerSentRequests(result);
            if (tab) tab->dispatch(SkelEvents::FRIENDS_RELOAD);
        });
}

void FriendsRequestsTab::onAccept(Event& event) {
    const Row& row = *as<Row>(event.target);
    const auto answered = weakCall(this, &FriendsRequestsTab::saveAndReload);
    // The friend is added before the server is told, so the save that follows the reply already
    // contains them.
    friendManager().addFriend(row.asker);
    if (row.request.type == FriendRequest::CODE) return friendManager().friendAccept(row.asker->deviceId, answered);
    // Requests by code go by the device id, all others by the Facebook id. These take two calls,
    // the acceptance and the removal of the request, and both are given the same callback, so a
    // save and reload may follow each.
    friendManager().partnerFriendAccept(row.asker->fbId, answered);
    _context.facebookManager().deleteRequests(row.request.requestIds, answered);
}

void FriendsRequestsTab::onReject(Event& event) {
    const Row& row = *as<Row>(event.target);
    const auto answered = weakCall(this, &FriendsRequestsTab::saveAndReload);
    // Nothing is added or saved until the reply; a request from Facebook is rejected just by
    // deleting it.
    if (row.request.type == FriendRequest::CODE) return friendManager().friendReject(row.asker->deviceId, answered);
    _context.facebookManager().deleteRequests(row.request.requestIds, answered);
}

void FriendsRequestsTab::tick(double elapsedMillis) {
    FriendsListTab::tick(elapsedMillis);
    // The base does not tick the slots, and the rows' busy icons need it.
    for (Row* row : _rows) row->tick(elapsedMillis);
}

}  // namespace skv
