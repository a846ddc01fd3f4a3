/*
 * Runs a vehicle's visit as a chain of callbacks: a tween brings it in, onStopped and openDoors
 * follow each other through a timer, and a second tween takes it away. _state tells bounce which
 * parts to move and continueEvent where to resume, so it is set before either is called. Sounds
 * that are started are kept in a list, so that their volume can follow the camera and stopSounds
 * can dispose of them together.
 */
#include "cars/CarAnimation.h"

#include "assets/IImageManager.h"
#include "assets/SoundManager.h"
#include "cars/CarModel.h"
#include "enums/GameMode.h"
#include "events/SkelEvents.h"
#include "ui/TimerWithReload.h"
#include "vantor/Vantor.h"
#include "vantor/display/MovieClip.h"

namespace skv {
namespace {

constexpr double START_X = 700;
constexpr double DRIVE_SECONDS = 2;
constexpr double WAIT_MILLIS = 2000;
// How far the body sinks on its springs.
constexpr double BOUNCE_DEPTH = 3;
constexpr double LOWEST_VOLUME = 0.3;

}  // namespace

// Needs init first, since the type decides the parts. Wheels are added before the body, which puts
// them behind it. A body of several pieces goes into a group at bodyUpY, so that bounce can move
// it as one.
void CarAnimation::createGraphics() {
    const CarModel& model = carModel(_type);
    IImageManager& images = _context.imageManager();
    for (const Point at : model.wheels) {
        const Ref<Sprite> wheel = model.wheelsSpin ? Ref<Sprite>(images.getAnimation(model.wheel))
                                                   : Ref<Sprite>(images.getSprite(model.wheel));
        _wheelsVec.emplace_back(add(wheel, at));
    }
    if (model.body.size() == 1) {
        _body = addPicture(model.body.front().picture, model.body.front().at);
    } else {
        _body = addGroup({0, model.bodyUpY});
        for (const CarModel::Piece& piece : model.body) _body->addPicture(piece.picture, piece.at);
    }
    resetStartPoint();
}

void CarAnimation::destroy() {
    // Tweens and the timer call back into this object, so they end before its parts are released.
    removeAnimations();
    cancelWait();
    stopSounds();
    _wheelsVec.clear();
    _body = nullptr;
    SkelSprite::destroy();
}

void CarAnimation::resetStartPoint() {
    setX(START_X);
}

void CarAnimation::startAnimation() {
    // Goes before bounce, which reads the state that drive sets.
    drive(State::CAR_COMES_IN, carModel(_type).stopX, &CarAnimation::onStopped);
    bounce(false);
    startEngine();
}

// The time is fixed, so the speed follows from the distance: from 700 to 300 is 200 a second on
// average, from 300 to -500 it is 400.
void CarAnimation::drive(State state, double toX, void (CarAnimation::*onEnd)()) {
    _state = state;
    _context.engine().tween(this, DRIVE_SECONDS).x(toX).onComplete(this, onEnd);
    spinWheels(true);
}

void CarAnimation::onStopped() {
    _state = State::CAR_STOPPED;
    playOnce(SkelSounds::CAR_HONK);
    spinWheels(false);
    // With plain wheels the bounce has never ended.
    if (carModel(_type).wheelsSpin) bounce(true);
    // Even this short gap runs on _timer, so stopEvent can cancel it.
    wait(1, &CarAnimation::openDoors);
}

void CarAnimation::openDoors() {
    playOnce(SkelSounds::CAR_DOORS);
    // The timer is set before the event goes out, so a listener that pauses or destroys the
    // vehicle finds it there to cancel.
    wait(WAIT_MILLIS, &CarAnimation::driveOff);
    dispatch(SkelEvents::CAR_ARRIVED);
}

void CarAnimation::driveOff() {
    drive(State::CAR_COMES_OUT, carModel(_type).endX, &CarAnimation::onDrivenOff);
}

void CarAnimation::onDrivenOff() {
    stopSounds();
    dispatch(SkelEvents::CAR_LEFT);
}

void CarAnimation::wait(double millis, void (CarAnimation::*then)()) {
    _timer = makeRef<TimerWithReload>(_context, millis, 1);
    _timer->addEventListener(Timer::TIMER, this, then);
    _timer->start();
}

void CarAnimation::cancelWait() {
    // Clears the member as well, so a second call does nothing.
    if (_timer) std::exchange(_timer, nullptr)->stop();
}

void CarAnimation::stopEvent() {
    // Only the vehicle's own tween and timer end here. Tweens of the body and wheels are left to
    // removeAnimations, and the sounds play on.
    _savedX = x();
    _context.engine().removeTweens(this);
    cancelWait();
}

void CarAnimation::continueEvent() {
    setX(_savedX);
    // A vehicle paused at 450 on its way in goes through the whole stop there, then leaves from
    // 450. One paused while standing leaves at once, without the rest of its wait.
    if (_state == State::CAR_COMES_IN) {
        onStopped();
    } else {
        driveOff();
    }
}

void CarAnimation::removeAnimations() {
    _context.engine().removeTweens(this);
    for (const auto& child : _children) _context.engine().removeTweens(child);
}

void CarAnimation::spinWheels(bool spin) {
    for (const auto& wheel : _wheelsVec) {
        // Plain wheels are no MovieClip and are passed over.
        if (auto* clip = as<MovieClip>(wheel)) spin ? clip->play() : clip->stop();
    }
}

// Each half of the bounce starts the other. A standing vehicle rocks its body, and a driving one squashes its wheels
// unless they spin, which ends the bounce.
void CarAnimation::bounce(bool down) {
    const CarModel& model = carModel(_type);
    Vantor& engine = _context.engine();
    // The state is read afresh at each half, so the running chain changes over by itself when the
    // vehicle stops or leaves. For the bus the body goes from 0 to 3 in 0.1 seconds and back in
    // 0.3.
    if (_state == State::CAR_STOPPED) {
        engine.tween(_body, down ? 0.1 : 0.3)
            .y(model.bodyUpY + (down ? BOUNCE_DEPTH : 0))
            .onComplete(this, &CarAnimation::bounce, !down);
    } else if (!model.wheelsSpin) {
        for (const auto& wheel : _wheelsVec) {
            const auto squash = engine.tween(wheel, 0.1).scaleX(down ? 1.07 : 1).scaleY(down ? 0.94 : 1);
            // One wheel alone carries the callback. With one on each of two wheels, the number of
            // running chains would double at every half.
            if (wheel == _wheelsVec.front()) squash.onComplete(this, &CarAnimation::bounce, !down);
        }
    }
}

void CarAnimation::manageSoundsVolume(double distance) {
    // If sound fades out at 1000, a distance of 500 gives 0.5, while 900 would give 0.1 and is
    // raised to 0.3. The result is stored for sounds that start later.
    _soundsVolume = std::max(1 - distance / _context.distanceWhenSoundIsSielent(), LOWEST_VOLUME);
    for (const auto& sound : _soundsVector) sound->setVolume(_soundsVolume);
}

void CarAnimation::onIsBackFromTunnel() {
    // The old sounds go first, so that two engines never overlap. The game mode must have left the
    // tunnel by now, or startEngine stays silent.
    stopSounds();
    startEngine();
}

void CarAnimation::startEngine() {
    if (_context.gameMode == GameMode::TUNNEL_MODE) return;
    keep(_context.soundManager().startPlayingRandomCarEngineSound(_type == SkelCars::BUS, SoundManager::REPEAT));
}

void CarAnimation::playOnce(std::string_view sound) {
    if (_context.gameMode != GameMode::TUNNEL_MODE) keep(_context.soundManager().startSound(sound));
}

void CarAnimation::keep(const Ref<SkelSound>& sound) {
    sound->setVolume(_soundsVolume);
    _soundsVector.push_back(sound);
}

void CarAnimation::stopSounds() {
    // The list is emptied before the sounds are disposed of, so none is handed over twice.
    for (const auto& sound : std::exchange(_soundsVector, {})) _context.soundManager().disposeSound(sound);
}

}  // namespace skv
