/*
 * Puts frames together from end pieces around a middle that is repeated or stretched to the size
 * asked for, and places words on the talk balloon. The getters return a new sprite whose pieces
 * are laid out from its own top left corner. Backgrounds and framed slots repeat whole pieces, so
 * their heights move in steps, while the other frames stretch their middle. What depends on a
 * production type goes through one table, and a type that is not in it gets an empty sprite or no
 * icon name.
 */
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr Point X_ICON{18, 15};
// The talk balloon's face, the white within its outline, is drawn from this far beyond the picture's left edge, past
// the tail, to this far short of its right edge.
constexpr double BALLOON_FACE_LEFT = 10;
constexpr double BALLOON_FACE_RIGHT = 5;
// Kept clear between the face's edge and the words' glyphs, so that the letters, which may reach a pixel past their
// glyphs, keep well away from the outline.
constexpr double BALLOON_AIR = 10;

// The icon is a whole picture name, while the word is one part of the button's picture names: FOOD
// gives names that end in btn_premium_food_left and btn_premium_food_mid.
struct ProductionLook {
    FloorType type;
    std::string_view icon;
    std::string_view word;
};

constexpr ProductionLook PRODUCTION_LOOKS[] = {
    {FloorType::CULTURE, "icon_culture", "culture"},      {FloorType::FOOD, "icon_food_2", "food"},
    {FloorType::WORKSHOP, "icon_x_factor_2", "workshop"}, {FloorType::SECURITY, "icon_military_2", "security"},
    {FloorType::SCIENCE, "icon_science_2", "science"},
};

const ProductionLook* lookOf(FloorType type) {
    for (const ProductionLook& look : PRODUCTION_LOOKS) {
        if (look.type == type) return &look;
    }
    return nullptr;
}

// For 176 this is (176 - 60 - 67) / 76 = 0.64, so one piece; 203 also gives one, and 204 needs
// two. Both backgroundHeight and getBackground count with it, which keeps a window's recorded
// panel equal to what is drawn.
int middlePiecesFor(double height) {
    return roundUp((height - WindowFactory::TOP_HEIGHT - WindowFactory::BOTTOM_HEIGHT) / WindowFactory::MIDDLE_HEIGHT);
}

// For a width of 200 the middle runs from 30 to 170, where the right end begins. The width has to
// be above 60 to leave the middle any room.
Ref<SkelSprite> codeSlot(IContext& context, std::string_view art, double width) {
    constexpr double END = 30;
    auto slot = makeRef<SkelSprite>(context);
    slot->addPicture(concat(art, "_left"));
    slot->addStretched(concat(art, "_mid"), {END, 0}, width - 2 * END);
    slot->addPicture(concat(art, "_right"), {width - END, 0});
    return slot;
}

}  // namespace

double WindowFactory::backgroundHeight(double height) {
    return TOP_HEIGHT + MIDDLE_HEIGHT * middlePiecesFor(height) + BOTTOM_HEIGHT;
}

Ref<SkelSprite> WindowFactory::getBackground(Skin skin, double height, WindowType type) const {
    const std::string stem = skin == Skin::GOLD ? "windows_elements/gold/gold_" : "grey_";
    const double fullHeight = backgroundHeight(height);
    auto background = makeRef<SkelSprite>(_context);
    background->addPicture(stem + "top");
    for (int i = 0; i < middlePiecesFor(height); ++i) {
        background->addPicture(stem + "mid", {0, TOP_HEIGHT + MIDDLE_HEIGHT * i});
    }
    // With one middle piece the full height is 203 and the bottom starts at 136, just where that
    // piece ends.
    background->addPicture(stem + "bottom", {0, fullHeight - BOTTOM_HEIGHT});
    // The holder starts 5 pixels above the bottom edge, at 198 for a height of 203. Window places
    // its buttons from the same overlap, so the two have to change together.
    if (type == WindowType::SMALL_BUTTON) background->addPicture(stem + "btn_slot", {195, fullHeight - HOLDER_OVERLAP});
    if (type == WindowType::BIG_BUTTON) background->addPicture(stem + "btn_slot_2", {67, fullHeight - HOLDER_OVERLAP});
    return background;
}

// Two middle pieces stand at 52 and 84, and the lower end follows at 116.
Ref<SkelSprite> WindowFactory::getFramedSlot(int middlePieces) const {
    constexpr double TOP = 52;
    constexpr double MIDDLE = 32;
    auto slot = makeRef<SkelSprite>(_context);
    slot->addPicture("slot_up");
    for (int i = 0; i < middlePieces; ++i) slot->addPicture("slot_middle", {0, TOP + MIDDLE * i});
    slot->addPicture("slot_down", {0, TOP + MIDDLE * middlePieces});
    return slot;
}

// An end, the first pixel column of a middle piece stretched, and the end mirrored.
Ref<SkelSprite> WindowFactory::band(std::string_view end, std::string_view middle, double middleX, double middleWidth,
                                    double width) const {
    auto band = makeRef<SkelSprite>(_context);
    band->addPicture(end);
    // In getSlot the column starts at 18 and, one pixel wide at a scale of 203, ends at 221. That
    // leaves 18 of the 239 for the mirrored end, so middleX + middleWidth has to equal the width
    // less one end.
    SkelSprite* column = band->addPicture(middle, {middleX, 0});
    column->setWidth(1);
    column->setScaleX(middleWidth);
    band->addMirrored(end, {width, 0});
    return band;
}

Ref<SkelSprite> WindowFactory::getBlueBackground(double width) const {
    // The 96 is twice the 48 of one end, so the width has to be larger than that.
    return band("reguest_background_left", "reguest_background_mid", 48, width - 96, width);
}

Ref<SkelSprite> WindowFactory::getSlot() const {
    return band("slot_left", "slot_mid", 18, 203, 239);
}

Ref<SkelSprite> WindowFactory::getBtnPremiumFloor(FloorType floorType) const {
    const ProductionLook* look = lookOf(floorType);
    if (!look) return makeRef<SkelSprite>(_context);
    const std::string stem = concat("windows_elements/premium_floors_btn/btn_premium_", look->word);
    return band(stem + "_left", stem + "_mid", 43, 393, 479);
}

Ref<SkelSprite> WindowFactory::getWideSlot(double height) const {
    constexpr double TOP = 20;
    constexpr double BOTTOM = 19;
    // For a height of 99 this is (99 - 39) / 2 = 30 pairs. The middle then covers 31 pairs from
    // 19.5 to 81.5 and the bottom piece starts at 80, so the pieces overlap at both joints and no
    // gap can open.
    const int rowPairs = cut((height - TOP - BOTTOM) / 2);
    auto slot = makeRef<SkelSprite>(_context);
    slot->addPicture("slot_top");
    SkelSprite* middle = slot->addPicture("slot_center", {0, TOP - 0.5});
    middle->setHeight(2);
    middle->setScaleY(rowPairs + 1);
    slot->addPicture("slot_bottom", {0, TOP + 2 * rowPairs});
    return slot;
}

Ref<SkelSprite> WindowFactory::getDailySlot(double factor) const {
    auto slot = makeRef<SkelSprite>(_context);
    const double capHeight = slot->addPicture("daily_slot_top")->height();
    SkelSprite* middle = slot->addPicture("daily_slot_mid", {0, capHeight});
    middle->setScaleY(factor);
    // The lower cap is the upper one flipped, which draws upwards from its y. It is therefore
    // placed one cap height below the middle: with a cap of 10 and a middle that ends at 50, it
    // stands at 60 and fills 50 to 60. The middle must have its scale before its bottom is read.
    slot->addPicture("daily_slot_top", {0, bottomOf(*middle) + capHeight})->setScaleY(-1);
    return slot;
}

Ref<SkelSprite> WindowFactory::getCodeSlot(double width) const {
    return codeSlot(_context, "code_slot", width);
}

Ref<SkelSprite> WindowFactory::getTallCodeSlot(double width) const {
    return codeSlot(_context, "code_slot_tall", width);
}

// The piece named "right" is the one with the tail, and stands at the left.
Ref<SkelSprite> WindowFactory::getTalkBalloon(double width) const {
    auto balloon = makeRef<SkelSprite>(_context);
    const double tailWidth = balloon->addPicture("balloon_right")->width();
    SkelSprite* middle = balloon->addPicture("balloon_center", {tailWidth, 0});
    SkelSprite* end = balloon->addPicture("balloon_left");
    // Half the gap between the two ends, which fills it when the centre picture is two pixels
    // wide.
    middle->setScaleX((width - tailWidth - end->width()) / 2);
    // Moved 1.5 pixels to the left so that it overlaps the stretched middle; the balloon thus ends
    // that much short of the width.
    end->setX(width - end->width() - 1.5);
    return balloon;
}

// The words must have their text and font before this call, since it measures what is drawn. Of
// `at` only the y has an effect, because the x follows from the face. On a balloon at x 0 that is
// 300 wide, the words may run from 20 to 285 and are centred on 152.5.
void WindowFactory::fitInTalkBalloon(TextField& words, const Box& balloon, Point at, double scale) {
    const double height = words.containerHeight() * scale;
    const double middleY = at.y + height / 2;
    const Box drawn = words.inkBounds();
    const double faceLeft = balloon.x + BALLOON_FACE_LEFT + BALLOON_AIR;
    const double faceRight = balloon.right() - BALLOON_FACE_RIGHT - BALLOON_AIR;
    // Words drawn 300 wide at scale 1 get 265 / 300, about 0.88, in that balloon. Narrower ones
    // keep their scale and are not enlarged, and an empty text takes that branch too, so its zero
    // width is not divided by.
    const double shrink =
        drawn.width * scale > faceRight - faceLeft ? (faceRight - faceLeft) / (drawn.width * scale) : 1;
    const double drawnScale = scale * shrink;
    words.setScale(drawnScale);
    // Whole pixels keep the letters sharp.
    words.setPosition(std::round((faceLeft + faceRight) / 2 - (drawn.x + drawn.width / 2) * drawnScale),
                      middleY - height * shrink / 2);
}

Ref<SkelButton> WindowFactory::getXBtn() const {
    auto button = makeRef<SkelButton>(_context, ButtonArt{"btn_red_small"});
    button->addIcon("icon_x_red", X_ICON);
    return button;
}

Ref<SkelButton> WindowFactory::getXBtnDisabled() const {
    auto button = makeRef<SkelButton>(_context, ButtonArt{"btn_grey_small"});
    button->addIcon("icon_x_grey", X_ICON);
    // At 1 the button keeps its size under a finger, so it does not seem to react.
    button->setScaleWhenDown(1);
    return button;
}

std::optional<std::string_view> WindowFactory::getIconName(FloorType floorType) {
    const ProductionLook* look = lookOf(floorType);
    return look ? std::optional(look->icon) : std::nullopt;
}

}  // namespace skv
