/*
 * Shows the next floor's price in a slot made of three sprites on separate layers. The prices
 * decide which slots appear, where they stand and whether the label speaks of a new or a free
 * floor. That last choice is stored, so a language change can rewrite the label without a new
 * layout. Touches are heard on the back sprite, but the tap is sent by this object.
 */
#include "shelter/floors/ConstructFloor.h"

#include "assets/IImageManager.h"
#include "enums/GameMode.h"
#include "events/SkelEvents.h"
#include "lang/Texts.h"
#include "shelter/floors/Blackout.h"
#include "shelter/floors/PriceSlot.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"
#include "utils/Utils.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr double FRONT_DROP = 8;
constexpr Point LABEL_PLACE{188, 50};
constexpr Point GOLD_PLACE{260, 80};

// In plain digits, which read the same in every language, so that a new language leaves them right.
void showPrice(PriceSlot& slot, bool shown, int price, Point at) {
    slot.setVisible(shown);
    slot.setCost(concat(price));
    slot.setPosition(at);
}

}  // namespace

ConstructFloor::ConstructFloor(IContext& context)
    : SkelSprite(context),
      _constructionFloorBack(context.imageManager().getSprite("floors_build_floor_background")),
      _constructionFloorFront(context.imageManager().getSprite("floors_build_floor_front")),
      _constructionFloorHeader(context.imageManager().getSprite("building_panel_3")),
      _blackoutQuad(makeBlackout(context, IContext::TILE_SIZE + IContext::HOUSE_HEIGHT - 15)) {
    _constructionFloorBack->addEventListener(TouchEvent::TOUCH, this, &ConstructFloor::onTouch);
    _floorsLeftToAssessmentTextField = _constructionFloorHeader->addLabel(translate(text::FloorsToAssessment, "123"),
                                                                          FontStyle::LVL_WHITE, {0, 0, 592, 35});
    SkelSprite& front = *_constructionFloorFront;
    // The front lies over the back, which has the listener, so it must let touches through.
    front.setTouchable(false);
    _goldSlot = front.addNew<PriceSlot>(GOLD_PLACE, CurrencyType::GOLD);
    _suppliesSlot = front.addNew<PriceSlot>({}, CurrencyType::SOCIAL);
    _premiumSlot = front.addNew<PriceSlot>({}, CurrencyType::PREMIUM);
    _newFloorText = front.addLabel(text::NewFloor, FontStyle::WINDOW_TITLE_SMALL,
                                   {LABEL_PLACE.x, LABEL_PLACE.y, 280, 50}, HAlign::CENTER, VAlign::TOP);
    _suppliesSlot->setVisible(false);
    _premiumSlot->setVisible(false);
    _newFloorText->setVisible(false);
}

void ConstructFloor::setConstructTextField(int gold, int supplies, int diamonds) {
    goldPrice = gold;
    suppliesPrice = supplies;
    premiumPrice = diamonds;

    const bool hasSupplies = supplies > 0;
    const bool hasDiamonds = diamonds > 0;
    const bool hasOthers = hasSupplies || hasDiamonds;
    // Gold is shown even at 0 when there is no other price, so at least one slot is visible.
    const bool showsGold = gold > 0 || !hasOthers;
    // A price that stands alone makes room for the label above it.
    const bool alone = showsGold + hasSupplies + hasDiamonds == 1;
    // In a tutorial a price of 0 keeps the ordinary label and place.
    const bool free = gold == 0 && !hasOthers && !_context.tutorial;
    // A lone gold price of 500 drops by 10 to y 90; a free floor counts as alone too and drops by
    // 20 to y 100.
    const double drop = (alone ? 10 : 0) + (free ? 10 : 0);
    // Supplies and diamonds share this row. Gold 500 with supplies 20 puts gold at y 50 and
    // supplies at y 100; supplies alone stand at y 90.
    const double lowerRow = (gold > 0 ? 100 : 80) + drop;

    showPrice(*_goldSlot, showsGold, gold, {GOLD_PLACE.x, (hasOthers ? 50 : GOLD_PLACE.y) + drop});
    // With both, they stand at 200 and 360, evenly about the 280 that either takes without the
    // other.
    showPrice(*_suppliesSlot, hasSupplies, supplies, {hasDiamonds ? 200.0 : 280.0, lowerRow});
    showPrice(*_premiumSlot, hasDiamonds, diamonds, {hasSupplies ? 360.0 : 280.0, lowerRow});
    _showsFreeFloor = free;
    _newFloorText->setVisible(alone);
    // The free label is smaller, and so starts 20 further right, at x 208.
    _newFloorText->setScale(free ? 0.8 : 1);
    _newFloorText->setX(LABEL_PLACE.x + (free ? 20 : 0));
    // Must follow the setting of _showsFreeFloor, which picks the words.
    writeLabel();
}

void ConstructFloor::writeLabel() {
    _newFloorText->setText(translate(_showsFreeFloor ? text::FreeFloor : text::NewFloor));
}

void ConstructFloor::positionFloor(bool belowFloor, double floorY) {
    // Without a floor above, floorY is ignored and the slot hangs from HOUSE_HEIGHT.
    const double top = belowFloor ? floorY + IContext::TILE_SIZE + 13 : IContext::HOUSE_HEIGHT - 13;
    Layers& layers = _context.layers();
    for (SkelSprite* part : {_constructionFloorBack, _constructionFloorFront, _constructionFloorHeader}) {
        // The slot is placed anew whenever the lowest floor changes, so the parts first leave the
        // layers they are on.
        layers.removeFromLayer(part);
    }
    layers.place(_constructionFloorBack, {30, top}, LayerId::ELEVATOR_CORNER);
    layers.place(_constructionFloorFront, {120, top + FRONT_DROP}, LayerId::FLOOR_FRONT);
    layers.place(_constructionFloorHeader, {30, top + 164}, LayerId::FLOOR_FRONT_REGULAR);
}

void ConstructFloor::setFloorsLeftToAssessment(int floors) {
    // Kept so that onLanguageChanged can write the same number in the new language.
    _floorsLeftToAssessment = floors;
    _floorsLeftToAssessmentTextField->setText(translate(text::FloorsToAssessment, floors));
}

void ConstructFloor::setAsBlackedOut() {
    // A band that is already on a layer stays as it is.
    if (_blackoutQuad->parent()) return;
    // The height is read from the back sprite at this moment, so positionFloor has to come first.
    _blackoutQuad->setY(_constructionFloorBack->y() + FRONT_DROP);
    _context.layers().addToLayer(_blackoutQuad, LayerId::TRAINING_BLENDE);
}

void ConstructFloor::setNotAsBlackedOut() {
    _context.layers().removeFromLayer(_blackoutQuad);
}

void ConstructFloor::onLanguageChanged() {
    writeLabel();
    setFloorsLeftToAssessment(_floorsLeftToAssessment);
}

void ConstructFloor::onTouch(TouchEvent& event) {
    // Outside the standard mode the tracker is not fed at all, because the mode is tested first.
    if (_context.gameMode == GameMode::STANDARD_MODE && _tap.follow(event.getTouch(_constructionFloorBack))) {
        dispatch(SkelEvents::TOUCH_FAP);
    }
}

}  // namespace skv
