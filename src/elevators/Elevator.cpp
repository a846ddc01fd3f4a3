// The car itself: its display, its motion and its kinds. ElevatorTrips.cpp has the bookings and the passengers.
#include "elevators/Elevator.h"

#include "assets/SoundManager.h"
#include "data/content/Content.h"
#include "elevators/IElevatorAnimation.h"
#include "enums/GameMode.h"
#include "events/ElevatorEvent.h"
#include "residents/Keepling.h"
#include "ui/Layers.h"
#include "ui/TimerWithReload.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

// The street's hatch is open while the car is above this.
constexpr double HATCH_Y = IContext::HOUSE_HEIGHT - 98;

// The premium kind is tested first, since it would otherwise fall in with the kinds above 2.
std::string_view engineSoundOf(int kind) {
    if (kind == IElevatorAnimation::PREMIUM_KIND) return SkelSounds::ELEVATOR_ENGINE_BEST;
    return kind <= 2 ? SkelSounds::ELEVATOR_ENGINE_1 : SkelSounds::ELEVATOR_ENGINE_2;
}

}  // namespace

Elevator::Elevator(IContext& context, int kind)
    : SkelSprite(context), _back(makeRef<SkelSprite>(context)), _frontLayer(makeRef<SkelSprite>(context)) {
    _frontLayer->addTouchArea({-100, 50, 240, 200});
    _frontLayer->addEventListener(TouchEvent::TOUCH, this, &Elevator::onTouch);
    context.layers().addToLayer(_back, LayerId::ELEVATOR_BACK);
    context.layers().addToLayer(_frontLayer, LayerId::ELEVATOR_FRONT);
    // Comes last because the animation puts its pictures into the two layers. With no earlier
    // animation, this first call sends no statistics and plays no upgrade sound.
    improve(kind);
}

void Elevator::destroy() {
    if (destroyed()) return;
    cancelTemporaryImprovement();
    removeAllElevatorModeListeners();
    // The listeners above are removed through this reference, so it is cleared only after them.
    // The state is then set directly, because setState would also plan a new run.
    _keepling = nullptr;
    _keeplingInside = false;
    _state = ElevatorState::READY;
    updateEngineSound();
    _elevatorAnimation->destroy();
    _context.layers().discard(_back);
    _context.layers().discard(_frontLayer);
    SkelSprite::destroy();
}

// With a passenger, the auto-pilot means going back to where it boarded, and manual steering means
// going on. For a ride from the street to floor 7 the target is 7 while steering and 0 otherwise.
// Going home falls through to floor 1.
int Elevator::getTargetFloor() const {
    if (_state == ElevatorState::AUTO_PILOT) return _keepling ? _keepling->startingFloor() : _calledFloor;
    if (_state == ElevatorState::MANUAL_STEERING) return _keepling->desiredFloor();
    return 1;
}

void Elevator::tick(double elapsedMillis) {
    if (_state != ElevatorState::AUTO_PILOT && _state != ElevatorState::MANUAL_STEERING &&
        _state != ElevatorState::GO_HOME) {
        return;
    }
    const int target = getTargetFloor();
    const double stop = ElevatorMotion::stopOf(target);
    // The exact comparison works because a finished motion returns its end position itself, not an
    // interpolated value near it.
    if (y() == stop) return dispatch<ElevatorEvent>(SkelEvents::ELEVATOR_ON_FLOOR, target);

    // An expert learns where to go only after boarding.
    if (_motion.destination() != stop) resetTime();
    setY(_motion.advance(elapsedMillis));
    // While starting and settling the motion gives no volume, and the last one stays.
    _engineSoundVolume = _motion.engineVolume().value_or(_engineSoundVolume);
    updateEngineSound();
}

void Elevator::setState(ElevatorState state) {
    // Setting the same state again must not restart a run that is under way.
    if (state == _state) return;
    _state = state;
    resetTime();
    updateEngineSound();
}

void Elevator::resetTime() {
    // An auto-pilot run with a passenger matches neither case and keeps the speed that was last
    // set.
    const bool emptyRun = _state == ElevatorState::GO_HOME || (_state == ElevatorState::AUTO_PILOT && !_keepling);
    if (emptyRun || _state == ElevatorState::MANUAL_STEERING) {
        _speed = emptyRun ? _returnTime : _arrivalTime;
        if (_teleport) jumpToScreenEdge();
    }
    // Built after any jump, so that the run starts from the new position and its duration covers
    // only the way that is left.
    _motion = {y(), ElevatorMotion::stopOf(getTargetFloor()), _speed};
}

// The visible part of the house starts at -currentScreenY. With currentScreenY at -1000, a screen
// 800 high and a car 200 high, the edges are 800 and 1800: a car at 300 that is heading down moves
// to 800, just out of sight.
void Elevator::jumpToScreenEdge() {
    const double aboveScreen = -_context.currentScreenY - height();
    const double belowScreen = -_context.currentScreenY + _context.bounds().height;
    if (getTargetFloor() > currentFloor() && y() < aboveScreen) {
        setY(aboveScreen);
    } else if (getTargetFloor() < currentFloor() && y() > belowScreen) {
        setY(belowScreen);
    }
}

void Elevator::updateEngineSound() {
    SoundManager& sounds = _context.soundManager();
    // Equal floors mean that the passenger has no destination yet, so the engine stays silent. The
    // state is tested first because there may be no passenger in the others.
    if (_state == ElevatorState::MANUAL_STEERING && _keepling->desiredFloor() != _keepling->startingFloor()) {
        if (!_engineSound) _engineSound = sounds.startSound(engineSoundOf(_elevatorId), SoundManager::REPEAT);
        _engineSound->setVolume(_engineSoundVolume);
    } else {
        sounds.disposeSound(std::exchange(_engineSound, nullptr));
    }
}

void Elevator::improve(int kind) {
    if (_elevatorAnimation) {
        _context.statistics().sendActionStatistics("elevator_upgrade",
                                                   {{"elevatorId", kind}, {"temporary", _temporaryImproved}});
        _elevatorAnimation->destroy();
        playSound(SkelSounds::ELEVATOR_UPGRADE);
    }
    _elevatorAnimation = IElevatorAnimation::create(_context, kind);
    // Taken from the animation and not from the argument, since create replaces a kind outside its
    // range.
    _elevatorId = _elevatorAnimation->kind();
    _elevatorAnimation->init(*_frontLayer, *_back);
    _context.content().getElevatorSpeedFromId(_elevatorId)->then(this, [this](const ElevatorRow& row) {
        _arrivalTime = row.arrivalTimeSec;
        _returnTime = row.returnTimeSec;
        // The speeds may arrive while the car is moving, so its run is planned again from where it
        // is.
        if (_state != ElevatorState::READY) resetTime();
    });
}

void Elevator::temporaryImprove(int kind, int seconds) {
    // Stops an earlier timer, which would otherwise end the new improvement too soon. It also
    // clears the flag, so the flag is set after it and before improve, which reports it.
    cancelTemporaryImprovement();
    _temporaryImproved = true;
    improve(kind);
    _improvementTimer = makeRef<TimerWithReload>(_context, seconds * 1000.0, 1);
    _improvementTimer->addEventListener(Timer::TIMER, this, &Elevator::onImprovementOver);
    _improvementTimer->start();
}

// Drops only the flag and the timer. The car keeps its present kind until improve is called.
void Elevator::cancelTemporaryImprovement() {
    _temporaryImproved = false;
    if (_improvementTimer) std::exchange(_improvementTimer, nullptr)->destroy();
}

void Elevator::onImprovementOver() {
    _temporaryImproved = false;
    dispatch(SkelEvents::ELEVATOR_UPGRADE_END);
}

bool Elevator::availableUpgrade() const {
    // The next kind must still be below the premium one, so the kind just under premium has no
    // ordinary upgrade left.
    return _elevatorId + 1 < IElevatorAnimation::PREMIUM_KIND;
}

bool Elevator::availablePremiumUpgrade() const {
    return _elevatorId < IElevatorAnimation::PREMIUM_KIND;
}

bool Elevator::visible() const {
    return _elevatorAnimation->visible();
}

void Elevator::setVisible(bool visible) {
    SkelSprite::setVisible(visible);
    _elevatorAnimation->setVisible(visible);
}

void Elevator::setX(double x) {
    SkelSprite::setX(x);
    _back->setX(x);
    _frontLayer->setX(x);
}

void Elevator::setY(double y) {
    const double from = this->y();
    // Only the pictures are rounded up to whole pixels. The car's own y keeps its fraction, which
    // the motion and the arrival test rely on.
    _back->setY(std::ceil(y));
    _frontLayer->setY(std::ceil(y));
    // The passenger is no child of the car, so it is moved by the same difference: from 100 to
    // 104.5 adds 4.5 to its y.
    if (_keeplingInside) _keepling->setY(_keepling->y() + y - from);
    if (from < HATCH_Y && y > HATCH_Y) dispatch(SkelEvents::CLOSE_STREET);
    if (from > HATCH_Y && y < HATCH_Y) dispatch(SkelEvents::OPEN_STREET);
    SkelSprite::setY(y);
}

void Elevator::highlight() {
    _back->highlightAll();
    _frontLayer->highlightAll();
}

void Elevator::greyOut() {
    _back->greyOutAll();
    _frontLayer->greyOutAll();
}

void Elevator::onTouch(TouchEvent& event) {
    if (_context.gameMode == GameMode::TRAINING_MODE) return;
    if (_tap.follow(event.getTouch(_frontLayer))) dispatch(SkelEvents::ELEVATOR_CLICKED);
}

}  // namespace skv
