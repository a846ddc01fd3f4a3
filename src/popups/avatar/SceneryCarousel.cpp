/*
 * Moves three sceneries as one strip by changing the strip's own x. Touches and the two push
 * methods only set the velocity; tick applies it, slows it down and, once it is low and no finger
 * is down, steers the nearest scenery to the centre. After each move, pieces that have left the
 * screen are carried round to the other end, which makes the loop endless.
 */
#include "popups/avatar/SceneryCarousel.h"

#include "shelter/Paralax.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr std::array ORDER = {HouseTypes::HOUSE, HouseTypes::DESERT, HouseTypes::FARM};
constexpr double SPAN = Paralax::PICTURE_WIDTH;
constexpr double LOOP = SPAN * ORDER.size();

constexpr double SCROLL_SPEED = 0.2;
constexpr double FRICTION = 0.92;
constexpr double PUSH_SPEED = 75;
constexpr double SETTLING_SPEED = 10;
constexpr double SNAP_DISTANCE = 12;

}  // namespace

// The strip and its middle skyline each start at the same offset, so together they make twice
// that: half the difference between screen and picture width, which centres the picture.
SceneryCarousel::SceneryCarousel(IContext& context, HouseTypes shown)
    : SkelSprite(context), _skylineOffset((context.viewportWidth() / context.scale() - SPAN) / 4) {
    for (int i = 0; i < count(ORDER); ++i) {
        const double left = (i - 1) * SPAN + _skylineOffset;
        _skylines[i] = addNew<Paralax>({left, 0}, ORDER[i], Paralax::Mode::STILL);
        addSeam(left);
    }
    // A house type that is not in ORDER falls back to the first scenery.
    setX(restingX(*_skylines[indexOf(ORDER, shown).value_or(0)]));
    addEventListener(TouchEvent::TOUCH, this, &SceneryCarousel::onTouch);
}

// A column of blocks that hides where two sceneries meet.
void SceneryCarousel::addSeam(double x) {
    constexpr int BLOCKS = 10;
    constexpr int ABOVE_SKYLINES = 9;
    SkelSprite* column = addGroup({x - 40, 0});
    for (int i = 0; i < BLOCKS; ++i) column->addPicture("transition_block", {0, 60.0 * i})->setIndex(ABOVE_SKYLINES);
}

// Exactly between two, the first of them counts, so that the carousel still comes to rest.
Paralax* SceneryCarousel::middleSkyline() const {
    for (const bool edgeToo : {false, true}) {
        for (const auto& skyline : _skylines) {
            const double distance = std::abs(x() + skyline->x());
            if (distance < SPAN / 2 || (edgeToo && distance == SPAN / 2)) return skyline;
        }
    }
    return nullptr;
}

double SceneryCarousel::restingX(const Paralax& skyline) const {
    return 2 * _skylineOffset - skyline.x();
}

HouseTypes SceneryCarousel::chosen() const {
    const auto distance = [this](const Ref<Paralax>& skyline) { return std::abs(x() + skyline->x()); };
    return std::ranges::min(_skylines, {}, distance)->type();
}

void SceneryCarousel::setFlag(const std::shared_ptr<const FlagRow>& flag) {
    for (const auto& skyline : _skylines) skyline->setFlag(flag);
}

void SceneryCarousel::previous() {
    // The push loses 8 percent a frame and drops below the settling speed after 25 frames, roughly
    // 820 pixels on. From there settle finds the scenery to stop at.
    _velocity = PUSH_SPEED;
}

void SceneryCarousel::next() {
    _velocity = -PUSH_SPEED;
}

void SceneryCarousel::tick() {
    if (!_fingerDown && std::abs(_velocity) < SETTLING_SPEED) settle();
    if (_velocity == 0) return;
    setX(std::floor(x() + _velocity));
    _velocity *= FRICTION;
    wrapRound();
}

void SceneryCarousel::settle() {
    const Paralax* middle = middleSkyline();
    if (!middle) return;
    const double gap = restingX(*middle) - x();
    // The strip creeps about 10 pixels a frame, so a gap of 35 shrinks to 25, 15 and 5, and is
    // then closed in one step. The snap distance must stay above the settling speed, or the strip
    // could swing to and fro around its goal.
    if (std::abs(gap) > SNAP_DISTANCE) {
        _velocity = std::copysign(SETTLING_SPEED, gap);
    } else {
        _velocity = 0;
        setX(restingX(*middle));
    }
}

void SceneryCarousel::wrapRound() {
    constexpr double LOOK_AHEAD = 20;
    for (const auto& child : children()) {
        const double left = x() + child->x();
        child->setVisible(left + child->width() >= 0 && left <= _context.bounds().width + LOOK_AHEAD);
        // Only a hidden piece is moved, so the jump is not seen. With a loop of 3000, a piece at
        // -1600 on the screen goes to 1400.
        if (!child->visible() && std::abs(left) > LOOP / 2) child->setX(child->x() - std::copysign(LOOP, left));
    }
}

void SceneryCarousel::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->isBegan()) _velocity = 0;
    // Movement adds to the speed and not to x, so the strip glides on after the finger lifts.
    if (touch->isMoved()) _velocity += touch->getHorizontalMovement() * SCROLL_SPEED;
    if (touch->isBegan() || touch->isMoved()) _fingerDown = true;
    if (touch->isEnd()) _fingerDown = false;
}

}  // namespace skv
