/*
 * Runs a queue of visitors on a floor, from their walk in to their ride or their walk out. The
 * queue is separate from the floor's own list of residents: a visitor who is sent off leaves the
 * queue at once, but the floor's list only when he has walked out. A ride starts with getKeepling
 * and ends with either onKeeplingMovedToFloor or keeplingBack, and until then the floor does not
 * count as empty. Each change of the queue or the ride is followed by checkState, which keeps the
 * VIP marker in step.
 */
#include "social/tunnel/TunnelFloor.h"

#include "assets/IImageManager.h"
#include "events/KeeplingEvent.h"
#include "lang/Texts.h"
#include "residents/Keepling.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"

namespace skv {
namespace {

constexpr int LONGEST_QUEUE = 4;
constexpr double QUEUE_FRONT_X = 250;

}  // namespace

TunnelFloor::TunnelFloor(IContext& context, const Ref<FloorState>& state) : Floor(context, state) {
    placeOnLayer(_canvas, {}, LayerId::FLOOR_CANVAS);
}

void TunnelFloor::setY(double y) {
    Floor::setY(y);
    _canvas->setY(y);
    _context.layers().layer(LayerId::FLOOR_CANVAS).sort();
}

bool TunnelFloor::openFloor() {
    addPiece("tunel_corner", {41, 121}, LayerId::ELEVATOR_CORNER);
    SkelSprite* plank = addBack("tunel_start")->addPicture("friends_plank", {181, 22});
    addPiece("tunel_header", {31, 169}, LayerId::FLOOR_FRONT_REGULAR);
    addPiece("tunel_start_front", {287, 30}, LayerId::FLOOR_FRONT);
    _plankText = plank->addLabel(text::VisitFriendsSign, FontStyle::VISIT_FRIENDS_PLANK, {10, 5, 130, 100});
    _plankText->setScale(0.8);
    // The plank is a child of the back sprite and did not come through addPiece, so it is entered
    // here to be lit and greyed with the other pieces.
    _pieces.emplace_back(plank);
    checkState();
    // The floor may have been highlighted before these pieces existed, so the highlight is
    // repeated for them.
    if (_highlighted) highlight();
    return true;
}

void TunnelFloor::addPiece(std::string_view picture, Point at, LayerId layer) {
    SkelSprite* piece = _pieces.emplace_back(_context.imageManager().getSprite(picture));
    piece->setTouchable(false);
    placeOnLayer(piece, at, layer);
}

void TunnelFloor::addShadow() {
    if (!_floorShadow) setShadow("floor_shadow_short", {125, 213});
}

void TunnelFloor::openGates() {
    Floor::openGates();
    dispatch(SkelEvents::TUNNEL_OPENED);
}

void TunnelFloor::highlight() {
    Floor::highlight();
    for (SkelSprite* piece : _pieces) piece->highlight();
}

void TunnelFloor::greyOut() {
    Floor::greyOut();
    for (SkelSprite* piece : _pieces) piece->greyOut();
}

void TunnelFloor::onLanguageChanged() {
    Floor::onLanguageChanged();
    if (_plankText) _plankText->setText(translate(text::VisitFriendsSign));
}

void TunnelFloor::checkState() {
    empty() ? markerManager->removeTunnelVipMarker() : markerManager->addTunnelVipMarker();
}

Keepling* TunnelFloor::peekKeeplingFromQueue() const {
    return _queue.empty() ? nullptr : _queue.front().get();
}

bool TunnelFloor::lookForFriendInQueue(const FriendState& record) const {
    return std::ranges::any_of(_queue, [&record](const Keepling* visitor) {
        return visitor->isFriend() && visitor->friendState()->sharesIdWith(record);
    });
}

void TunnelFloor::addKeepling(Keepling* visitor) {
    // A loop, because the queue can hold five: getKeepling leaves 3 of 4, a new arrival makes 4
    // again, and keeplingBack puts the fifth in front. The next arrival then sends two off.
    while (count(_queue) >= LONGEST_QUEUE) {
        // Read before sendOff, which gives the leaving visitor a new target beyond the screen.
        const double front = _queue.front()->getTarget();
        sendOff(*takeFirst());
        _queue.front()->walkTo(front);
    }
    Floor::addKeepling(visitor);
    _queue.empty() ? visitor->walkTo(QUEUE_FRONT_X) : visitor->follow(_queue.back());
    _queue.emplace_back(visitor);
    visitor->showHudWithVIP();
    checkState();
}

void TunnelFloor::leaveAllKeeplings() {
    while (!_queue.empty()) sendOff(*takeFirst());
    checkState();
}

// The second in line was following the first, so he is released here; otherwise he would trail the
// one who leaves. The queue must not be empty.
Ref<Keepling> TunnelFloor::takeFirst() {
    Ref<Keepling> first = _queue.front();
    _queue.pop_front();
    if (!_queue.empty()) _queue.front()->unfollow();
    return first;
}

void TunnelFloor::sendOff(Keepling& visitor) {
    visitor.walkTo(IContext::DESIGN_WIDTH + _context.offset());
    visitor.addEventListenerOnce(SkelEvents::KEEPLING_WALKED, this, &TunnelFloor::onWalkedOut);
}

void TunnelFloor::onWalkedOut(Event& event) {
    const Ref<Keepling> visitor = as<Keepling>(event.currentTarget);
    // keeplingBack itself enters a visitor only in the queue, so he need not be in the floor's
    // list.
    if (contains(_keeplings, visitor)) removeKeepling(visitor);
    dispatch<KeeplingEvent>(SkelEvents::MOVE_OUT_KEEPLING, visitor);
    checkState();
}

Keepling* TunnelFloor::getKeepling() {
    if (_queue.empty()) return nullptr;
    const Ref<Keepling> visitor = takeFirst();
    if (contains(_keeplings, visitor)) removeKeepling(visitor);
    // The next visitor waits where he is and moves up only in onKeeplingMovedToFloor, since
    // keeplingBack may still put the rider back in front of him.
    if (!_queue.empty()) _queue.front()->idle();
    _visitorRides = true;
    checkState();
    return visitor;
}

void TunnelFloor::onKeeplingMovedToFloor(Keepling* /*visitor*/) {
    if (!_queue.empty()) _queue.front()->walkTo(QUEUE_FRONT_X);
    // Sent while _visitorRides is still set, so listeners find empty() false even when nobody else
    // waits.
    dispatch(SkelEvents::FRIEND_LEFT_TUNNEL_FLOOR);
    _visitorRides = false;
    checkState();
}

void TunnelFloor::keeplingBack(Keepling* visitor) {
    if (!_queue.empty()) _queue.front()->follow(visitor);
    _queue.emplace_front(visitor);
    visitor->setDirection(-1);
    visitor->showHudWithVIP();
    _visitorRides = false;
    checkState();
}

}  // namespace skv
