/*
 * Draws a building site as three sprites on separate layers and keeps its countdown and speed-up
 * button current. Both texts and the button are children of the front sprite, so clearing that
 * sprite's children strips the site bare. After that their references are null, and the methods
 * that use them test for this, since a time, a language change or the end of the entry may still
 * come in. Taps on the button are relayed as events of this object.
 */
#include "shelter/floors/BuildingFloor.h"

#include "assets/IImageManager.h"
#include "lang/Texts.h"
#include "ui/Layers.h"
#include "ui/SkelButton.h"
#include "utils/Utils.h"
#include "vantor/Numbers.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double LEFT = 30;
constexpr Point BUTTON_PLACE{180, 80};
constexpr double ENTRY_SECONDS = 0.5;
constexpr double BUTTON_ENTRY_SCALE = 0.875;

}  // namespace

// The button exists only if canFinishNow is true; a tutorial gets it too, but hidden. Only the
// back part is shifted by floor.x, while the front and the header stay at LEFT.
BuildingFloor::BuildingFloor(IContext& context, Point floor, bool canFinishNow, int finishNowPrice, bool justBuilt)
    : _context(context),
      _floorFinishNowPrice(finishNowPrice),
      _buildingFloorBack(context.imageManager().getSprite("floors_after_bg")),
      _buildingFloorFront(makeRef<SkelSprite>(context)),
      _buildingFloorHeader(context.imageManager().getSprite("building_panel_2")) {
    context.layers().place(_buildingFloorBack, {LEFT + floor.x, floor.y + 21}, LayerId::ELEVATOR_CORNER);
    context.layers().place(_buildingFloorFront, {LEFT, floor.y + 22}, LayerId::FLOOR_FRONT);
    context.layers().place(_buildingFloorHeader, {LEFT, floor.y + 190}, LayerId::FLOOR_STRIPES);

    if (canFinishNow) {
        const Ref<SkelSprite> diamond = context.imageManager().getSprite("icon_diamond");
        diamond->setScale(0.9);
        _speedUpButton = _buildingFloorFront->addNew<SkelIconizedButton>(BUTTON_PLACE, diamond, speedUpLabel());
        _speedUpButton->onTap(this, &BuildingFloor::relay);
        _speedUpButton->setVisible(!context.tutorial);
    }
    _floorBuildTimeTextField =
        _buildingFloorFront->addLabel("", FontStyle::BUTTON, {200, 10, 200, 50}, HAlign::CENTER, VAlign::TOP);
    _buildingTF = _buildingFloorFront->addLabel(text::UnderConstruction, FontStyle::BUTTON, {15, 45, 560, 0});
    // Comes last because the entry hides the texts and shrinks the button made above.
    if (justBuilt) playEntry(floor.y);
}

// Three copies of the text, 8 apart, slide in from the right edge as a trail while a white flash
// fades. The real texts stay hidden until the trail has arrived.
void BuildingFloor::playEntry(double floorY) {
    Vantor& engine = _context.engine();
    showTexts(false);

    const auto trail = makeRef<SkelSprite>(_context);
    for (const double x : {240, 248, 256})
        trail->addLabel(text::UnderConstruction, FontStyle::BUTTON, {x, 50, 200, 50});
    _context.layers().place(trail, {_context.bounds().width - _context.offset(), floorY}, LayerId::FLOOR_CANVAS);

    if (_speedUpButton) {
        // Half of what the scale takes off, here 0.0625. It shifts the button by 13.4375 and 1.25,
        // so that it grows about the middle of a 215 by 20 box and not from its corner.
        const double shrunk = (1 - BUTTON_ENTRY_SCALE) / 2;
        _speedUpButton->setScale(BUTTON_ENTRY_SCALE);
        _speedUpButton->setPosition(BUTTON_PLACE.x + shrunk * 215, BUTTON_PLACE.y + shrunk * 20);
        engine.tween(_speedUpButton, 0.7, Transitions::EASE_IN_OUT_BACK)
            .moveTo(BUTTON_PLACE.x, BUTTON_PLACE.y)
            .scale(1);
    }

    const auto flash =
        makeRef<Quad>(cut(_context.bounds().width - 2 * _context.offset() - 50), cut(IContext::TILE_SIZE), 0xFFFFFF);
    _context.layers().place(flash, {LEFT, floorY + 25}, LayerId::CAR);
    engine.tween(flash, ENTRY_SECONDS, Transitions::EASE_IN).alpha(0);

    // Both tweens last ENTRY_SECONDS, so the flash can be discarded together with the trail.
    engine.tween(trail, ENTRY_SECONDS).x(0).onComplete(this, [this, trail, flash] {
        _context.layers().discard(trail);
        _context.layers().discard(flash);
        showTexts(true);
    });
}

void BuildingFloor::showTexts(bool shown) {
    // The floor may be built before the entry ends. Both texts go at once, so testing one is
    // enough.
    if (!_buildingTF) return;
    _buildingTF->setVisible(shown);
    _floorBuildTimeTextField->setVisible(shown);
}

std::string BuildingFloor::speedUpLabel() const {
    return _buildingFloorFront->translate(text::SpeedUp, _floorFinishNowPrice);
}

void BuildingFloor::onTimeChange(int seconds) {
    if (!_floorBuildTimeTextField) return;
    // The text is set only when its formatted form differs, as many calls may give the same one.
    const std::string time = Utils::formatTimeSimple(seconds, _context);
    if (time != _floorBuildTimeTextField->text()) _floorBuildTimeTextField->setText(time);
}

void BuildingFloor::onFloorBuilt() {
    _buildingFloorFront->destroyChildren();
    // The references must be dropped with the children, or later calls would write to destroyed
    // labels.
    _speedUpButton = nullptr;
    _floorBuildTimeTextField = nullptr;
    _buildingTF = nullptr;
}

void BuildingFloor::dispose() {
    onFloorBuilt();
    for (SkelSprite* part : {_buildingFloorBack, _buildingFloorFront, _buildingFloorHeader}) {
        _context.layers().discard(part);
    }
    destroy();
}

void BuildingFloor::highlight() {
    for (SkelSprite* part : {_buildingFloorBack, _buildingFloorFront, _buildingFloorHeader}) part->highlightAll();
}

void BuildingFloor::greyOut() {
    for (SkelSprite* part : {_buildingFloorBack, _buildingFloorFront, _buildingFloorHeader}) part->greyOutAll();
}

void BuildingFloor::onLanguageChanged() {
    if (_buildingTF) _buildingTF->setText(_buildingFloorFront->translate(text::UnderConstruction));
    if (_speedUpButton) _speedUpButton->setText(speedUpLabel());
}

}  // namespace skv
