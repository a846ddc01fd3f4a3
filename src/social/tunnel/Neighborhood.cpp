/*
 * Lays a row of shafts over repeated wall pieces, moves all of them whenever the row's own x is
 * set, and turns taps and scrolling into events for its owner. Place 0 is the empty shaft and
 * place n is _shafts[n - 1]; _current and _tapped both count this way. A tap on a distant shaft is
 * remembered until the walker reports his arrival. emptyShaft may be called only between init and
 * remove.
 */
#include "social/tunnel/Neighborhood.h"

#include "assets/IImageManager.h"
#include "events/MoveEvent.h"
#include "social/FriendManager.h"
#include "social/tunnel/FriendShaft.h"
#include "social/tunnel/TunnelPassage.h"
#include "ui/Layers.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr double WALL_WIDTH = TunnelPassage::SEGMENT_WIDTH;
constexpr int SPARE_WALLS = 3;
// Counted from the origin. The other shafts follow at whole distances from SHAFTS_X.
constexpr double EMPTY_SHAFT_X = 90;
constexpr double SHAFTS_X = 120;
constexpr int TUNNEL_HEIGHT = 252;

}  // namespace

void Neighborhood::init(const FriendIds& ids, Quad& swipeSurface, Keepling& walker) {
    _swipeSurface = &swipeSurface;
    _emptyShaft = makeRef<Quad>(cut(OFFSET), TUNNEL_HEIGHT);
    _emptyShaft->setY(TunnelPassage::TOP);
    _emptyShaft->setAlpha(0);
    _emptyShaft->addEventListener(TouchEvent::TOUCH, this, &Neighborhood::onEmptyShaftTouch);
    _context.layers().addToLayer(_emptyShaft, LayerId::TUNNEL_FRONT);

    // Ten friends need 2500 pixels of wall; that is divided by the width of one wall and rounded
    // up, and the spare walls are added. With no friends the spare walls alone are made.
    for (int i = 0; i < roundUp(count(ids) * OFFSET / WALL_WIDTH) + SPARE_WALLS; ++i) {
        SkelSprite* wall = _backgrounds.emplace_back(_context.imageManager().getSprite("tunel_back"));
        wall->setY(TunnelPassage::TOP);
        wall->setTouchable(false);
        _context.layers().addToLayer(wall, LayerId::TUNNEL_BACK);
    }

    // getInfo's result is dereferenced, so the ids must be known to the friend manager;
    // Tunnel::withoutRepeats drops the others beforehand.
    for (const std::string& id : ids) {
        _shafts.push_back(makeRef<FriendShaft>(_context, *_context.friendManager().getInfo(id), swipeSurface, walker));
        _shafts.back()->addEventListener(SkelEvents::SOCIAL, this, &Neighborhood::relay);
    }
    _shafts.push_back(makeRef<AddFriendShaft>(_context, swipeSurface, walker));
    _shafts.back()->addEventListener(SkelEvents::NEW_WINDOW, this, &Neighborhood::relay);
    // Setting the unchanged x again puts the parts just made in their places.
    setX(x());
}

void Neighborhood::setX(double x) {
    SkelSprite::setX(x);
    // With the origin at 0 the empty shaft is at 90, the first friend's at 370 and the second's at
    // 620.
    for (int i = 0; i < count(_shafts); ++i) _shafts[i]->setX(x + SHAFTS_X + OFFSET * (i + 1));
    for (int i = 0; i < count(_backgrounds); ++i) _backgrounds[i]->setX(x + WALL_WIDTH * i);
    // A removed row can still be moved, when a later visit is cancelled during loading. The lists
    // are empty by then and the empty shaft is null.
    if (_emptyShaft) _emptyShaft->setX(x + EMPTY_SHAFT_X);
}

double Neighborhood::width() const {
    return (count(_shafts) + 2) * OFFSET + _context.bounds().width / 4;
}

double Neighborhood::getLength() const {
    return count(_backgrounds) * WALL_WIDTH - 100;
}

const DisplayObject& Neighborhood::emptyShaft() const {
    return *_emptyShaft;
}

const DisplayObject& Neighborhood::getCurrentShaft() const {
    return _current == 0 ? emptyShaft() : *_shafts.at(_current - 1);
}

FriendShaft* Neighborhood::getFriendShaft(int index) const {
    return index >= 0 && index < count(_shafts) ? _shafts[index].get() : nullptr;
}

double Neighborhood::screenXOf(int place) const {
    return place == 0 ? _emptyShaft->globalX() : _shafts[place - 1]->screenX();
}

void Neighborhood::clip() {
    for (FriendShaft* shaft : _shafts) shaft->clip();
    // Shafts run from left to right, so the search ends at the first one not left of the centre.
    // On a screen 1000 wide with shafts at 370 and 620, the place is 1. _current is updated before
    // the event goes out, so listeners already get the new shaft from getCurrentShaft.
    int place = 0;
    while (place < count(_shafts) && screenXOf(place + 1) < _context.bounds().width / 2) ++place;
    if (std::exchange(_current, place) != place) dispatch(SkelEvents::SHAFT_CHANGED);
}

void Neighborhood::onShow() {
    for (FriendShaft* shaft : _shafts) {
        shaft->addEventListener(SkelEvents::SHAFT_CLICKED, this, &Neighborhood::onShaftClicked);
    }
}

void Neighborhood::disable() {
    _tapped = 0;
    for (FriendShaft* shaft : _shafts) {
        shaft->removeEventListener(SkelEvents::SHAFT_CLICKED, this, &Neighborhood::onShaftClicked);
    }
}

void Neighborhood::onEmptyShaftTouch(TouchEvent& event) {
    if (const Touch* touch = event.getTouch(_emptyShaft)) {
        // A press that moves is a swipe: the move clears the flag, and the end of the touch then
        // does not count as a tap.
        if (touch->isBegan() || touch->isMoved()) _pressIsTap = touch->isBegan();
        if (touch->isEnd() && std::exchange(_pressIsTap, false)) {
            _tapped = 0;
            dispatch<MoveEvent>(SkelEvents::MIDDLE_SHAFT, screenXOf(0));
        }
    }
    _swipeSurface->dispatchEvent(event);
}

void Neighborhood::onShaftClicked(Event& event) {
    auto* shaft = as<FriendShaft>(event.currentTarget);
    _tapped = indexOf(_shafts, shaft).value() + 1;
    // At the current shaft the supply is taken without waiting for the walker. Elsewhere _tapped
    // holds the place until keeplingWalked.
    if (_tapped == _current) shaft->takeGoods();
    dispatch<MoveEvent>(SkelEvents::MIDDLE_SHAFT, shaft->screenX());
}

void Neighborhood::keeplingWalked() {
    // The tap is used up here even if it does not match, so scrolling on to another shaft before
    // the walker arrives cancels the collection.
    const int tapped = std::exchange(_tapped, 0);
    if (tapped > 0 && tapped == _current) _shafts[tapped - 1]->takeGoods();
}

void Neighborhood::refreshFriendTimer() {
    for (FriendShaft* shaft : _shafts) shaft->computeElapsedTime();
}

void Neighborhood::remove() {
    _current = _tapped = 0;
    for (SkelSprite* wall : std::exchange(_backgrounds, {})) _context.layers().discard(wall);
    _context.layers().discard(std::exchange(_emptyShaft, nullptr));
    // Not destroyed: a supply that is still in the air reports through its shaft.
    for (FriendShaft* shaft : std::exchange(_shafts, {})) shaft->remove();
}

void Neighborhood::highlight() {
    for (SkelSprite* wall : _backgrounds) wall->highlight();
    for (FriendShaft* shaft : _shafts) shaft->highlight();
}

void Neighborhood::greyOut() {
    for (SkelSprite* wall : _backgrounds) wall->greyOut();
    for (FriendShaft* shaft : _shafts) shaft->greyOut();
}

}  // namespace skv
