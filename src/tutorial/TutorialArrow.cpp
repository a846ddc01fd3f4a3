#include "tutorial/TutorialArrow.h"

#include "ui/Layers.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double BOB = TutorialArrow::BOB;
constexpr double BOB_SECONDS = 0.5;

// The picture points down from the middle of its bottom edge, and turns about its centre. At the near end of its bob
// the tip rests on the point; an arrow on the right stands a little further off, its centre a whole picture's width
// right of the point.
struct Stance {
    double rotation;
    // From the point to the unturned picture's corner.
    Point corner;
    Point bob;
    // From the point to where the tip comes nearest to it.
    Point tip;
};

Stance stanceOn(ArrowSide side) {
    constexpr double W = TutorialArrow::ARROW_WIDTH;
    constexpr double H = TutorialArrow::ARROW_HEIGHT;
    switch (side) {
        case ArrowSide::BELOW: return {M_PI, {-W / 2, BOB}, {0, -BOB}, {}};
        case ArrowSide::RIGHT: return {-M_PI / 2, {W / 2, -H / 2}, {BOB, 0}, {W - H / 2, 0}};
        case ArrowSide::LEFT: return {M_PI / 2, {-W / 2 - H / 2 - BOB, -H / 2}, {BOB, 0}, {}};
        default: return {0, {-W / 2, -H}, {0, -BOB}, {}};
    }
}

}  // namespace

Point TutorialArrow::tipFrom(ArrowSide side) {
    return stanceOn(side).tip;
}

Point TutorialArrow::pointing(ArrowSide side) {
    switch (side) {
        case ArrowSide::BELOW: return {0, -1};
        case ArrowSide::RIGHT: return {-1, 0};
        case ArrowSide::LEFT: return {1, 0};
        default: return {0, 1};
    }
}

TutorialArrow::TutorialArrow(IContext& context) : SkelSprite(context), _picture(addPicture("arrow_tutorial")) {
    highlightAll();
    setTouchable(false);
    setVisible(false);
}

void TutorialArrow::show(TutorialArrowEvent& request) {
    hide();
    _subject = request.subject;
    _side = request.side;
    const Stance stance = stanceOn(_side);
    _target = request.point + stance.tip;
    _picture->setRotation(stance.rotation);
    setPosition(request.point + stance.corner - Point{_context.offset(), 0});
    _context.layers().addToLayer(this, request.layer);
    setVisible(true);
    bob(stance.bob);
}

void TutorialArrow::hide() {
    _context.engine().removeTweens(this);
    _context.layers().removeFromLayer(this);
    setVisible(false);
}

void TutorialArrow::bob(Point by) {
    _context.engine()
        .tween(this, BOB_SECONDS)
        .moveTo(x() + by.x, y() + by.y)
        .onComplete(this, &TutorialArrow::bob, Point{} - by);
}

}  // namespace skv
