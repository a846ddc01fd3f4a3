/*
 * Welcomes a worker step by step, with touch switched off from init() until finish(). The scene
 * waits for the elevator to reach the floor and for her to stop, walks her to the middle, then
 * plays a burst and a headline that overlap. It holds floor, worker and level weakly, while the
 * worker holds the scene until finish() ends that.
 */
#include "residents/WorkaholicHiredFx.h"

#include "enums/SkelSounds.h"
#include "events/ElevatorEvent.h"
#include "events/FloorEvent.h"
#include "lang/Texts.h"
#include "residents/Flourishes.h"
#include "residents/Keepling.h"
#include "shelter/floors/Floor.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// The bars come at once, while the level is still gliding to the floor.
constexpr double BARS_MILLIS = 1.08;
constexpr double MIDDLE_X = 400;
// A change of the floor's mood cuts her walk short, and touch must come back all the same.
constexpr double LONGEST_WALK_MILLIS = 3000;
constexpr double TEXT_MILLIS = 600;

}  // namespace

WorkaholicHiredFx::WorkaholicHiredFx(IContext& context, Floor& floor, Keepling& workaholic, EventDispatcher& level)
    : _context(context),
      _floor(&floor),
      _workaholic(&workaholic),
      _level(&level),
      _burstCanvas(makeRef<SkelSprite>(context)),
      _textCanvas(makeRef<SkelSprite>(context)) {
    workaholic.holdEffect(this);
}

void WorkaholicHiredFx::init() {
    _context.engine().disableTouch();
    dispatch<FloorEvent>(SkelEvents::CENTER_FLOOR, _floor);
    _floor->markerManager->removeMarkers();
    afterMillis(_context, BARS_MILLIS, this, &WorkaholicHiredFx::closeBars);
    _context.layers().addToLayer(_burstCanvas, LayerId::EFFECTS_BEHIND_KEEPLINGS);
    _context.layers().addToLayer(_textCanvas, LayerId::EFFECTS);
    _burstCanvas->highlight();
    _textCanvas->highlight();
}

void WorkaholicHiredFx::closeBars() {
    frameFloor(*this, *_floor);
    // Arrivals count only from here on, so the elevator must not reach the floor before this
    // callback.
    _level->addEventListener(SkelEvents::ELEVATOR_ON_FLOOR, this, &WorkaholicHiredFx::onElevatorOnFloor);
}

void WorkaholicHiredFx::onElevatorOnFloor(ElevatorEvent& event) {
    if (event.floor() != _floor->number()) return;
    // Stops at other floors leave the listener in place; the right one removes it, so that a later
    // stop there does not start the scene again.
    _level->removeListenersOf(this);
    _floor->setOnlyOneKeeplingToBeInTheMiddle(_workaholic);
    _workaholic->addEventListenerOnce(SkelEvents::KEEPLING_STOPPED, this, &WorkaholicHiredFx::onWorkerOut);
}

// The elevator walks her only a little way in, and the floor puts up its markers again as it takes her on.
void WorkaholicHiredFx::onWorkerOut() {
    _floor->markerManager->removeMarkers();
    // This runs inside KEEPLING_STOPPED, and the new walk survives because the resident stands
    // before it sends that event.
    _workaholic->walkTo(MIDDLE_X);
    _workaholic->addEventListenerOnce(SkelEvents::KEEPLING_STOPPED, this, &WorkaholicHiredFx::onWorkerInTheMiddle);
    afterMillis(_context, LONGEST_WALK_MILLIS, this, &WorkaholicHiredFx::onWorkerInTheMiddle);
}

void WorkaholicHiredFx::onWorkerInTheMiddle() {
    // Both her stop and the time limit lead here, and the halt below makes her send
    // KEEPLING_STOPPED again; only the first call counts.
    if (std::exchange(_welcomed, true)) return;
    // A target at her own position ends the walk on the next tick.
    _workaholic->walkTo(_workaholic->actualX);
    SkelSprite* bang = _burstCanvas->addPicture("bang", {_workaholic->actualX - 55, _workaholic->y() - 60});
    bang->highlight();
    // The picture moves by half its size while it doubles, so that it swells about its centre: one
    // 100 wide at 345 ends 200 wide at 295.
    _context.engine()
        .tween(bang, 1)
        .scale(2)
        .moveTo(bang->x() - bang->width() / 2, bang->y() - bang->height() / 2)
        .alpha(0)
        .onComplete(this, &WorkaholicHiredFx::onBurstOver);
    afterMillis(_context, TEXT_MILLIS, this, &WorkaholicHiredFx::showText);
    _workaholic->playSound(SkelSounds::WORKAHOLIC_HIRED_FX);
}

void WorkaholicHiredFx::onBurstOver() {
    _floor->jumpOnceAllKeeplings();
    _workaholic->wonderAround();
}

void WorkaholicHiredFx::showText() {
    _textCanvas->setPosition(_floor->globalX() + 345, _workaholic->y() - 250);
    const auto headline = makeRef<Headline>(_context, *_textCanvas, text::PerfectMatch);
    headline->addEventListener(Headline::READABLE, this, &WorkaholicHiredFx::onTextShown);
    headline->addEventListener(Event::COMPLETE, this, &WorkaholicHiredFx::finish);
}

void WorkaholicHiredFx::onTextShown() {
    dispatch(SkelEvents::CUTSCENE_OFF);
    _floor->jumpOnceAllKeeplings();
}

void WorkaholicHiredFx::finish() {
    for (const auto& canvas : {_burstCanvas, _textCanvas}) {
        _context.layers().removeFromLayer(canvas);
        canvas->destroy();
    }
    _context.engine().enableTouch();
    // Must stay last: the worker may hold the only reference to this object.
    _workaholic->holdEffect(nullptr);
}

}  // namespace skv
