/*
 * Moves a resident along its floor one step per tick and picks the matching pose. Orders such as
 * walkTo(), follow() and wonderAround() set the state, and tick() lets walk() act on it. Steps
 * change actualX, which tick() copies to the drawn x afterwards, so during walk() x() still holds
 * the place from the tick before. Orders that end in stand() break off a walk without sending an
 * event.
 */
#include "events/SkelEvents.h"
#include "hud/Hud.h"
#include "platform/Random.h"
#include "residents/Keepling.h"
#include "vantor/display/MovieClip.h"

namespace skv {
namespace {

// walk() multiplies the speed by these, so they must stay -1 and 1.
constexpr int LEFT = -1;
constexpr int RIGHT = 1;
// A wanderer turns round at these.
constexpr double LEFT_WALL = 200;
constexpr double RIGHT_WALL = 500;
// The gap that a follower keeps, and that at which a standing one sets off again.
constexpr double GAP_IN_LINE = 60;
constexpr double LEFT_BEHIND = 70;

double drawMoodMillis(platform::Random& random) {
    return 3000 + random.next() * 7000;
}

}  // namespace

void Keepling::resetState() {
    drawSpeed();
    setScale(1);
    // The idle pose goes with the state STAND here, not IDLE, so the mood timer leaves a reset
    // resident standing.
    stand(CharacterAnimation::IDLE);
}

void Keepling::drawSpeed() {
    _speed = 2 + _context.random().next() * 2;
}

void Keepling::tick(double elapsedMillis) {
    if (!_characterAnimation) return;
    _nextStateChange -= elapsedMillis;
    if (_nextStateChange <= 0) switchBetweenWanderingAndIdling();
    _hud->tick(elapsedMillis);
    walk();
    if (visible()) setX(actualX);
}

void Keepling::walk() {
    switch (_state) {
        case Walk::WONDER_AROUND:
            // The walls are tested before the step, so a wanderer may pass one by less than a
            // step: at 499 with speed 3 it goes to 502, then turns and is back at 499.
            if (actualX >= RIGHT_WALL) setDirection(LEFT);
            if (actualX <= LEFT_WALL) setDirection(RIGHT);
            actualX += _speed * _direction;
            break;
        case Walk::WALKTO:
            if (!stepTowards(_target)) break;
            // Standing comes before the events, so that a new walkTo() from a listener is not
            // overruled.
            stand(CharacterAnimation::STAND);
            dispatch(SkelEvents::KEEPLING_WALKED);
            dispatch(SkelEvents::KEEPLING_STOPPED);
            break;
        case Walk::FOLLOWING:
            stepTowards(_follow->actualX + GAP_IN_LINE);
            // Compared as the target was summed, or rounding could keep the two from ever being level.
            if (x() != _follow->x() + GAP_IN_LINE) break;
            stand(CharacterAnimation::STAND);
            dispatch(SkelEvents::KEEPLING_STOPPED);
            break;
        case Walk::STAND:
            // The two gaps differ to keep a follower from starting and stopping by turns: with its
            // leader at 300 it halts at 360, and sets off once they are more than 70 apart.
            if (!_follow || std::abs(_follow->x() - x()) <= LEFT_BEHIND) break;
            _state = Walk::FOLLOWING;
            show(CharacterAnimation::MOVE_LEFT);
            break;
        case Walk::IDLE: break;
    }
}

// Answers whether the resident is there now.
bool Keepling::stepTowards(double x) {
    // The last step is cut to land exactly on the target: from 395 to 400 at speed 3 it goes to
    // 398, then to 400.
    const bool arrives = std::abs(x - actualX) <= _speed;
    actualX = arrives ? x : actualX + std::copysign(_speed, x - actualX);
    showWalk();
    return arrives;
}

void Keepling::switchBetweenWanderingAndIdling() {
    // In other states the timer runs on below zero without effect, until wonderAround() draws a
    // new wait.
    if (_state != Walk::WONDER_AROUND && _state != Walk::IDLE) return;
    _nextStateChange = drawMoodMillis(_context.random());
    if (_state == Walk::WONDER_AROUND && _context.random().below(2) == 1) {
        _state = Walk::IDLE;
        show(CharacterAnimation::IDLE);
    } else {
        _state = Walk::WONDER_AROUND;
        showWalk();
    }
}

void Keepling::walkTo(double x) {
    _target = x;
    _state = Walk::WALKTO;
    if (x != this->x()) _direction = x > this->x() ? RIGHT : LEFT;
}

void Keepling::wonderAround() {
    _state = Walk::WONDER_AROUND;
    showWalk();
    _nextStateChange = drawMoodMillis(_context.random());
}

void Keepling::follow(Keepling* leader) {
    // Following itself, a resident would chase a point 60 ahead of it for ever.
    if (leader == this) return;
    _follow = leader;
    _state = Walk::FOLLOWING;
}

void Keepling::unfollow() {
    _follow = nullptr;
    stand(CharacterAnimation::STAND);
}

void Keepling::wave() {
    stand(CharacterAnimation::WAVE);
}

void Keepling::jump() {
    stand(CharacterAnimation::JUMP);
}

void Keepling::idle() {
    if (_torch) _torch->stop();
    stand(_torch ? CharacterAnimation::IDLE2 : CharacterAnimation::IDLE);
}

void Keepling::walkRight() {
    walkOnTheSpot(RIGHT);
}

void Keepling::walkLeft() {
    walkOnTheSpot(LEFT);
}

void Keepling::walkOnTheSpot(int direction) {
    // Only the pose and the torch change; state and actualX stay as they are.
    show(CharacterAnimation::MOVE_LEFT, direction);
    if (!_torch) return;
    _torch->play();
    _torch->parent()->setScaleX(-direction);
}

void Keepling::lookRight() {
    if (_characterAnimation) _characterAnimation->lookRight();
    if (_torch) _torch->parent()->setScaleX(-1);
}

void Keepling::lookLeft() {
    if (_characterAnimation) _characterAnimation->lookLeft();
    if (_torch) _torch->parent()->setScaleX(1);
}

void Keepling::setDirection(int direction) {
    // The new direction is stored even with no animation to turn, and an unchanged one does not
    // set the pose again.
    if (std::exchange(_direction, direction) == direction || !_characterAnimation) return;
    show(_characterAnimation->currentAnimationStatus(), direction);
}

void Keepling::stand(CharacterAnimation::State pose) {
    _state = Walk::STAND;
    show(pose);
}

void Keepling::show(CharacterAnimation::State pose, int direction) {
    if (_characterAnimation) _characterAnimation->setMove(pose, direction);
}

void Keepling::showWalk() {
    show(_direction < 0 ? CharacterAnimation::MOVE_LEFT : CharacterAnimation::MOVE_RIGHT, _direction);
}

}  // namespace skv
