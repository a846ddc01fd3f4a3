/*
 * Draws the scenery in five stages that move at different speeds as the level scrolls, together
 * with the flag, the street and its two-part hatch. In street mode the pieces of the street lie in
 * layers of their own and touches are relayed; otherwise the street is made part of this sprite
 * and everything is set for one fixed view. moveParalax drives the stages, and cropping and the
 * flag's place follow from it, so they are worked out again after each move.
 */
#include "shelter/Paralax.h"

#include "assets/IImageManager.h"
#include "data/content/Rows.h"
#include "events/SkelEvents.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

// The stages run from the nearest to the farthest. The distance between bottomY and maxY shrinks
// in that order, for the house from 950 down to 285, and this is what gives the depth.
struct Scenery {
    struct Stage {
        std::string_view picture;
        // Its y with the level at the top of its travel, and with the first floor at the top of the screen.
        double bottomY;
        double maxY;
    };

    std::array<Stage, 5> stages;
    std::string_view street;
    std::string_view streetMask;
    // The upper half is this with "1" added, the lower with "2".
    std::string_view hatch;
    // The level's y at the top of its travel, where each stage stands at its bottomY.
    double topLevelY;
};

namespace {

constexpr Scenery HOUSE{{{{"stage01_new", 447, -503},
                          {"stage02", 500, -355},
                          {"stage03", 350, -220},
                          {"stage04", 350, -172},
                          {"stage05", -60, -345}}},
                        "street01_new",
                        "street2",
                        "elevator_entrance_regular_hatch",
                        -200};
constexpr Scenery DESERT{{{{"stage1_desert_new", 427, -504},
                           {"stage2_desert", 627, -211},
                           {"stage3_desert", 442, -117},
                           {"stage4_desert", 359, -153},
                           {"stage5_desert", -66, -346}}},
                         "street01_desert_new",
                         "street02_desert_new",
                         "elevator_entrance_desert_hatch",
                         -220};
constexpr Scenery FARM{{{{"stage01_farm_new", 452, -498},
                         {"stage02_farm", 510, -345},
                         {"stage03_farm", 400, -170},
                         {"stage04_farm", 390, -133},
                         {"stage05_farm", -60, -345}}},
                       "street01_farm_new",
                       "street02_farm_new",
                       "elevator_entrance_farm_hatch",
                       -200};

// Below this the skyline is out of sight, and is parked so that it is not drawn.
constexpr double LOWEST_LEVEL_Y = -1300;
constexpr double PARKED_Y = -3000;
// The stages from this one back are tall enough to show below the street.
constexpr int FIRST_CROPPED_STAGE = 2;
constexpr double CROP_ABOVE_STREET_BOTTOM = 20;

constexpr double STREET_WIDTH = 896;
constexpr double STREET_Y = 1064;
constexpr double LOWER_HATCH_HEIGHT = 28;
constexpr double HATCH_SECONDS = 0.2;
// From the nearest stage's corner.
constexpr Point FLAG{455, 107};
constexpr Point FLAGSTAFF{512, 202};

// Any type other than DESERT and FARM gets the house. The tables live as long as the program, so
// keeping a reference to one is fine.
const Scenery& sceneryOf(HouseTypes type) {
    return type == HouseTypes::DESERT ? DESERT : type == HouseTypes::FARM ? FARM : HOUSE;
}

}  // namespace

Paralax::Paralax(IContext& context, HouseTypes type, Mode mode)
    : SkelSprite(context),
      _type(type),
      _mode(mode),
      _scenery(sceneryOf(type)),
      _street(picture(_scenery.street)),
      _streetMask(picture(_scenery.streetMask)),
      _streetTop(picture(concat(_scenery.hatch, 1))),
      _streetBot(picture(concat(_scenery.hatch, 2))),
      _entrance(picture("elevator_entrance_regular")) {
    // Added from the back to the front. STAGES must not exceed the number of rows in the table.
    for (int i = STAGES - 1; i >= 0; --i) _stages[i] = add(picture(_scenery.stages[i].picture), {});
    _flagstaff = addPicture("flagstaff", FLAGSTAFF);
    _flagstaff->setTouchable(false);
    Paralax::setIndex(index());

    // Centres the picture in the view: if it is 200 units wider than the view, x is -100 and both
    // sides lose the same amount.
    setX((context.viewportWidth() / context.scale() - PICTURE_WIDTH) / 2);
    // In street mode the hatch does not hang under this sprite, so its positions must include the
    // sprite's x. The shut positions are kept because moveHatch measures from them.
    const double left = x() - context.offset();
    _streetTopShut = {left + 211, 1020};
    _streetBotShut = {left + 178, 1016};
    _streetMask->setPosition(left + 264, 1022);
    _streetTop->setPosition(_streetTopShut);
    _streetBot->setPosition(_streetBotShut);
    _streetBot->setPivotY(LOWER_HATCH_HEIGHT);

    if (mode == Mode::STREET) {
        layStreet();
    } else {
        carryStreet();
    }
}

Ref<SkelSprite> Paralax::picture(std::string_view name) const {
    return _context.imageManager().getCompressedSprite(name, _context.texturesPath() + "/paralax/");
}

void Paralax::layStreet() {
    _street->setPosition((_context.viewportWidth() - _context.offset() - STREET_WIDTH) * _context.scale() / 2,
                         STREET_Y);
    _entrance->setPosition(_streetBotShut.x - 2, _streetBotShut.y + 5);
    for (SkelSprite* piece : streetPieces()) piece->addEventListener(TouchEvent::TOUCH, this, &Paralax::relay);
    // The heights that cropStages uses are not final until the pictures have loaded, so each
    // arrival crops again.
    for (const auto& stage : _stages) stage->addEventListener(SkelEvents::IMAGE_LOADED, this, &Paralax::cropStages);
    _street->addEventListener(SkelEvents::IMAGE_LOADED, this, &Paralax::cropStages);
    show();
}

void Paralax::carryStreet() {
    // From the design column to the picture's own left edge.
    constexpr double SHIFT = 128;
    // Nothing scrolls this variant, so the stages are placed once for the house view and the
    // street pieces are shifted by the same HOUSE_VIEW_Y. The entrance is not added here.
    moveParalax(HOUSE_VIEW_Y);
    add(_street, {0, STREET_Y + HOUSE_VIEW_Y})->setIndex(STAGES + 1);
    int index = STAGES;
    for (const auto& piece : {_streetMask, _streetTop, _streetBot}) {
        add(piece, {piece->x() + SHIFT, piece->y() + HOUSE_VIEW_Y})->setIndex(++index);
    }
}

double Paralax::topLevelY() const {
    return _scenery.topLevelY;
}

// The flag must not be null, as its row supplies the picture. The new picture starts at the plain
// offset and shares the flagstaff's index, and placeFlag then moves it to where the nearest stage
// is now.
void Paralax::setFlag(const std::shared_ptr<const FlagRow>& flag) {
    if (_flag) {
        detach(_flag);
        _flag->destroy();
    }
    _currentFlag = flag;
    _flag = addPicture(flag->flagHouse, FLAG);
    _flag->setTouchable(false);
    _flag->setIndex(_flagstaff->index());
    placeFlag();
}

// Flag and staff ride on the nearest stage. With that stage at 447 the staff is at 649 and the
// flag at 554; x needs no change, since the stages move only up and down.
void Paralax::placeFlag() {
    const double top = _stages.front()->y();
    _flagstaff->setY(top + FLAGSTAFF.y);
    if (_flag) _flag->setY(top + FLAG.y);
}

void Paralax::moveParalax(double levelY) {
    if (levelY < LOWEST_LEVEL_Y) {
        // While parked, the stages and _levelY keep their last values. The next call within the
        // range sets y back to 0 and places everything afresh.
        if (visible()) setY(PARKED_Y);
        return;
    }
    setY(0);
    _levelY = levelY;
    // Runs from 0 at topLevelY to 1 when the level is at -HOUSE_HEIGHT. Halfway, the house's
    // second stage is at 500 - 855 * 0.5 = 72.5, which is floored to 72.
    const double travelled = (topLevelY() - levelY) / (topLevelY() + IContext::HOUSE_HEIGHT);
    for (int i = 0; i < STAGES; ++i) {
        const Scenery::Stage& stage = _scenery.stages[i];
        _stages[i]->setY(std::floor(stage.bottomY - (stage.bottomY - stage.maxY) * travelled));
    }
    if (_mode == Mode::STREET) cropStages();
    placeFlag();
}

void Paralax::cropStages() {
    // The street's lower edge as the stages see it, less a margin. With the level at -300 and a
    // street 100 high the line is at 844, so a stage at y 350 may be 494 high at most.
    const double line = _levelY + STREET_Y + _street->baseHeight() - CROP_ABOVE_STREET_BOTTOM;
    for (int i = FIRST_CROPPED_STAGE; i < STAGES; ++i) {
        SkelSprite& stage = *_stages[i];
        // The lower bound keeps a stage that starts below the line from a negative height, the
        // upper one keeps a short picture from being stretched.
        stage.setHeight(std::clamp<double>(line - stage.y(), 0, stage.baseHeight()));
    }
}

void Paralax::openStreet() {
    moveHatch(1);
}

void Paralax::closeStreet() {
    moveHatch(0);
}

// The halves slide apart along the street's slant, and are cut away as they go under its surface.
void Paralax::moveHatch(double openness) {
    Vantor& engine = _context.engine();
    // A hatch that is reversed within its 0.2 seconds would otherwise have two tweens pulling at
    // each half. The targets are measured from the shut position, so an interrupted move still
    // ends in the right place.
    engine.removeTweens(_streetTop);
    engine.removeTweens(_streetBot);
    engine.tween(_streetTop, HATCH_SECONDS).clipTop(openness).x(_streetTopShut.x + 37 * openness);
    // Fully open, the lower half has height 0 and has gone 30 to the left and 28 down; openness 0
    // brings it back to its shut position.
    engine.tween(_streetBot, HATCH_SECONDS)
        .height(LOWER_HATCH_HEIGHT * (1 - openness))
        .moveTo(_streetBotShut.x - 30 * openness, _streetBotShut.y + LOWER_HATCH_HEIGHT * openness);
}

void Paralax::show() {
    // Taking everything out first makes a repeated call harmless and restores the order, with the
    // street going into STREET_2 before the lower hatch.
    hide();
    Layers& layers = _context.layers();
    layers.addToLayer(this, LayerId::GROUND_LEVEL_SKY);
    layers.addToLayer(_street, LayerId::STREET_2);
    layers.addToLayer(_streetBot, LayerId::STREET_2);
    layers.addToLayer(_streetMask, LayerId::STREET_MASK);
    layers.addToLayer(_streetTop, LayerId::ELEVATOR_CORNER);
    layers.addToLayer(_entrance, LayerId::BACKGROUND);
}

void Paralax::hide() {
    _context.layers().removeFromLayer(this);
    for (SkelSprite* piece : streetPieces()) _context.layers().removeFromLayer(piece);
}

// The nearest stage gets the highest index of the stages: with five of them, stage 0 gets index +
// 5 and stage 4 gets index + 1. Flagstaff and flag come one above that.
void Paralax::setIndex(int index) {
    SkelSprite::setIndex(index);
    for (int i = 0; i < STAGES; ++i) _stages[i]->setIndex(index + STAGES - i);
    _flagstaff->setIndex(index + STAGES + 1);
    if (_flag) _flag->setIndex(_flagstaff->index());
}

void Paralax::destroy() {
    if (destroyed()) return;
    hide();
    // The street pieces are destroyed one by one because in street mode they are not children of
    // this sprite.
    for (SkelSprite* piece : streetPieces()) piece->destroy();
    SkelSprite::destroy();
}

}  // namespace skv
