// What a floor looks like in each building state.
#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "enums/SkelSounds.h"
#include "residents/Keepling.h"
#include "shelter/floors/BuildingFloor.h"
#include "shelter/floors/Clock.h"
#include "shelter/floors/Floor.h"
#include "shelter/floors/FloorGates.h"
#include "ui/Layers.h"
#include "ui/windows/WindowManager.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr Point SHADOW_PLACE{30, 213};
// A floor that came whole opens by itself this long after it is first seen.
constexpr double SELF_OPENING_SECONDS = 5;

}  // namespace

void Floor::setVisible(bool visible) {
    // Gates close out of sight too, so that the button is there when the player comes back.
    if (visible || buildingState() == BuildingState::READY_TO_OPEN) init();
    ToDoFloor::setVisible(visible);
}

// Builds the parts for the current building state, once. _inited is set at the very end, so a
// floor without a type, or an opened one whose openFloor() declines, is tried again at the next
// setVisible(). Highlighting and blackout may have been asked for before there were parts to tint,
// so both are applied again from their flags.
void Floor::init() {
    if (_inited || type() == FloorType{}) return;
    switch (buildingState()) {
        case BuildingState::IN_PROGRESS:
            addShadow();
            showBuildingSite();
            break;
        case BuildingState::READY_TO_OPEN:
            addShadow();
            makeGates();
            // slideShut() makes the button at once, so openButton() on the next line is not null;
            // before this call it would be.
            _gates->slideShut(weakCall(this, &Floor::onGatesClosed));
            _gates->openButton()->onTap(this, &Floor::onOpenButton);
            break;
        case BuildingState::CLOSED:
            // No button is made here, for the gates start shut and the delay opens them without a
            // tap.
            makeGates();
            _context.engine().delay(SELF_OPENING_SECONDS, this, &Floor::openGates);
            break;
        case BuildingState::OPENED:
            addShadow();
            if (!openFloor()) return;
            break;
    }
    _inited = true;
    if (_highlighted) highlight();
    if (_blackedOut) setAsBlackedOut();
}

void Floor::showBuildingSite() {
    removeBuildingSite();
    _buildingFloor =
        makeRef<BuildingFloor>(_context, Point{x(), y()}, canBeSpeededUp(), _state->floorFinishNowPrice, justBuilt);
    _buildingFloor->addEventListener(SkelEvents::TOUCH_FAP, this, &Floor::onSpeedUp);
    const bool assessing = _context.windowManager().areAnyOfWindowsUp(
        {SkelWindows::EXPERT_ASSESSMENT_WINDOW, SkelWindows::EXPERT_ASSESSMENT_SCORE_WINDOW});
    if (justBuilt && !assessing) playSound(SkelSounds::BUILDING);
}

void Floor::removeBuildingSite() {
    // The member is emptied before the site is disposed of, so whatever runs during dispose()
    // already finds no site here. The value returned by exchange keeps the site alive until the
    // call ends.
    if (_buildingFloor) std::exchange(_buildingFloor, nullptr)->dispose();
}

void Floor::makeGates() {
    if (_gates) _gates->remove();
    _gates = makeRef<FloorGates>(_context, y());
}

// True means only that the pictures have been asked for; they arrive in onFloorAssetsLoaded(). An
// id of 0 asks for nothing. Premium is tested before promotion, so a floor that is both gets the
// premium set.
bool Floor::openFloor() {
    if (id() == 0) return false;
    Content& content = _context.content();
    const auto assets = isPremium()     ? content.getPremiumFloorAssets(id())
                        : isPromotion() ? content.getPromotionFloorAssets(id())
                                        : content.getFloorAssets(id());
    assets->then(this, &Floor::onFloorAssetsLoaded);
    return true;
}

// Without assets the floor stays without its opened parts. init() may have highlighted before
// these parts were there, so the highlight is repeated for them.
void Floor::onFloorAssetsLoaded(const std::optional<FloorAssets>& assets) {
    if (!assets) return;
    initOpenedFloor(*assets);
    if (_highlighted) highlight();
}

void Floor::initOpenedFloor(const FloorAssets& assets) {
    _canvas->addLabel(concat(number() < 10 ? "0" : "", number()), getFontStyle(), {48, 183, 60, 30});
    _floorName = _canvas->addLabel(nameText(), getFontStyle(), {135, 183, 0, 30});
    _elevatorCorner = addPart(assets.corner, {41, 121}, LayerId::ELEVATOR_CORNER);
    // The taps of the floor reach across the elevator shaft.
    addBack(assets.background)->addTouchArea({-100, 0, 100, 160});
    _header = addPart(assets.header, {31, 169}, LayerId::FLOOR_FRONT_REGULAR);
    _title = addPart(assets.title, {129, 182}, LayerId::FLOOR_FRONT_REGULAR);
    // The plate lies on the header, whichever atlas page each of them is on.
    _title->setIndex(1);
    _entrance = addPart(assets.entrance, {124, 22}, LayerId::FLOOR_FRONT_REGULAR);
    _entrance->addEventListener(TouchEvent::TOUCH, this, &Floor::onClick);
    addFront(assets.front);
    placeOnLayer(_canvas, {}, LayerId::FLOOR_CANVAS);
}

// Offsets count from the floor's own corner: on a floor at y 500 the shadow's 213 becomes 713. The
// parts lie on the context's layers and not under the floor, so they do not go when it goes, and
// removeFromLayers() has to name them.
void Floor::placeOnLayer(DisplayObject* part, Point at, LayerId layer) {
    _context.layers().place(part, {x() + at.x, y() + at.y}, layer);
}

Ref<SkelSprite> Floor::addPart(std::string_view picture, Point at, LayerId layer) {
    Ref<SkelSprite> part = _context.imageManager().getSprite(picture);
    placeOnLayer(part, at, layer);
    return part;
}

SkelSprite* Floor::addBack(std::string_view name) {
    _backSprite = _context.imageManager().getCompressedSprite(name, _context.texturesPath() + "/");
    placeOnLayer(_backSprite, {130, 22}, LayerId::FLOOR);
    _backSprite->addEventListener(TouchEvent::TOUCH, this, &Floor::onClick);
    return _backSprite;
}

SkelSprite* Floor::addFront(std::string_view name) {
    _frontSprite = _context.imageManager().getFloorFront(name);
    _frontSprite->setTouchable(false);
    placeOnLayer(_frontSprite, {132, 22}, LayerId::FLOOR_FRONT);
    return _frontSprite;
}

// An existing shadow is kept, so a long one set earlier is not swapped for the short one, and a
// second try of init() does not stack another.
void Floor::addShadow() {
    if (!_floorShadow) setShadow("floor_shadow", SHADOW_PLACE);
}

void Floor::setShadowAsLong() {
    setShadow("floor_shadow_long", SHADOW_PLACE);
}

void Floor::setShadow(std::string_view picture, Point at) {
    _context.layers().discard(_floorShadow);
    _floorShadow = addPart(picture, at, LayerId::FLOOR_SHADOW);
    // It falls on the floor below, whose taps it must not take.
    _floorShadow->setTouchable(false);
}

void Floor::removeFromLayers() {
    removeBuildingSite();
    removeClock();
    setNotAsBlackedOut();
    if (_gates) _gates->remove();
    Layers& layers = _context.layers();
    // A new part placed with placeOnLayer() has to be added here, or it stays on its layer after
    // the floor is taken away.
    for (SkelSprite* part : {_backSprite, _frontSprite, _elevatorCorner, _header, _title, _entrance, _floorShadow}) {
        layers.discard(part);
    }
    layers.removeFromLayer(_canvas);
    layers.removeFromLayer(this);
}

std::string_view Floor::getFontStyle() const {
    return type() == FloorType::SHELTER ? FontStyle::LVL_GREY : FontStyle::LVL_WHITE;
}

std::string Floor::nameText() const {
    return _name > 0 ? translate(_name) : "";
}

void Floor::onLanguageChanged() {
    if (_buildingFloor) _buildingFloor->onLanguageChanged();
    if (_floorName) _floorName->setText(nameText());
    if (_gates) _gates->onLanguageChanged();
}

void Floor::addClock(int seconds, std::string_view goodsAsset) {
    _clock->setTime(seconds);
    if (!goodsAsset.empty()) _clock->addSymbol(goodsAsset);
}

void Floor::removeClock() {
    _clock->setTime(0);
}

std::vector<std::string> Floor::markerIcons() const {
    std::vector<std::string> icons;
    for (const Marker* marker : markerManager->markers) icons.push_back(marker->iconName());
    return icons;
}

// The flag outlives the call: init() and onFloorAssetsLoaded() read it to tint parts that are made
// later.
void Floor::highlight() {
    _highlighted = true;
    ToDoFloor::highlight();
    if (_buildingFloor) _buildingFloor->highlight();
    tintParts(&DisplayObject::highlightAll);
    for (Keepling* keepling : _keeplings) {
        // Those at work on this floor light up, while a resident with no job or a job elsewhere is
        // passed over. greyOut() makes no such difference and dims everybody registered.
        if (keepling->workFloor() == number()) keepling->highlight();
    }
}

void Floor::greyOut() {
    _highlighted = false;
    ToDoFloor::greyOut();
    if (_buildingFloor) _buildingFloor->greyOut();
    tintParts(&DisplayObject::greyOutAll);
    for (Keepling* keepling : _keeplings) keepling->greyOut();
}

// The tint comes as a member pointer, so that highlighting and greying out work on the same parts.
// Gates, button and pictures exist only in some building states, hence the null check.
void Floor::tintParts(void (DisplayObject::*tint)()) {
    const std::initializer_list<DisplayObject*> parts = {getLeftGate(),   getRightGate(), getOpenButton(), _frontSprite,
                                                         _backSprite,     _title,         _header,         _canvas,
                                                         _elevatorCorner, _entrance};
    for (DisplayObject* part : parts) {
        if (part) (part->*tint)();
    }
}

// Asking twice adds the quad once, as one with a parent is already on its layer. The flag is set
// before that test, so init() knows of the blackout either way.
void Floor::setAsBlackedOut() {
    _blackedOut = true;
    if (_blackoutQuad->parent()) return;
    _blackoutQuad->setY(y() + 22.5);
    _context.layers().addToLayer(_blackoutQuad, LayerId::TRAINING_BLENDE);
}

void Floor::setNotAsBlackedOut() {
    _blackedOut = false;
    _context.layers().removeFromLayer(_blackoutQuad);
}

}  // namespace skv
