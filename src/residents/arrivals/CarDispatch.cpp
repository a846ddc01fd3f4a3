/*
 * Drives waiting residents in by car. The first on the list owns the current drive: it is set down
 * when the car arrives and leaves the list when the car has gone, which lets the next drive begin.
 * tick() keeps trying to start one, because the answer of `_mayStart` can change without notice.
 */
#include "residents/arrivals/CarDispatch.h"

#include "cars/CarAnimation.h"
#include "events/SkelEvents.h"
#include "platform/Random.h"
#include "residents/Keepling.h"
#include "residents/arrivals/Street.h"
#include "ui/Layers.h"

namespace skv {
namespace {

constexpr double ROAD_Y = IContext::GROUND_LEVEL + 15;

}  // namespace

void CarDispatch::tryToStartCarEvent(Keepling* keepling) {
    if (keepling) _keeplingsWaitingToCar.emplace_back(keepling);
    if (_car || _hidden || _keeplingsWaitingToCar.empty() || !_mayStart(*_keeplingsWaitingToCar.front())) return;

    if (_cars.empty()) {
        for (const SkelCars kind : ALL_CARS) {
            const auto& car = _cars.emplace_back(makeRef<CarAnimation>(_context));
            car->init(kind);
            car->createGraphics();
            car->setY(ROAD_Y);
            car->addEventListener(SkelEvents::CAR_ARRIVED, this, &CarDispatch::onCarArrived);
            car->addEventListener(SkelEvents::CAR_LEFT, this, &CarDispatch::onCarLeft);
        }
    }
    _car = _context.random().pick(_cars);
    _car->resetStartPoint();
    // manageSoundsVolume() reaches just the car on the street, so a new one must be given the last
    // distance.
    _car->manageSoundsVolume(_distanceToSoundReceived);
    _car->startAnimation();
    _context.layers().addToLayer(_car, LayerId::CAR);
    dispatch(DRIVE_STARTED);
}

void CarDispatch::onCarArrived() {
    Keepling& passenger = *_keeplingsWaitingToCar.front();
    passenger.setX(Street::KERB_X);
    passenger.setDirection(-1);
    passenger.addToLayer();
}

void CarDispatch::onCarLeft() {
    _context.layers().removeFromLayer(_car);
    std::exchange(_car, nullptr)->removeAnimations();
    // Held here because the list may own the last reference. The car is gone and the passenger off
    // the list before OUT_OF_CAR, so a listener may already ask for a new drive.
    const Ref<Keepling> passenger = _keeplingsWaitingToCar.front();
    _keeplingsWaitingToCar.erase(_keeplingsWaitingToCar.begin());
    passenger->dispatch(SkelEvents::OUT_OF_CAR);
    tryToStartCarEvent();
}

void CarDispatch::tick(double elapsedMillis) {
    if (_keeplingsWaitingToCar.empty()) return;
    _keeplingsWaitingToCar.front()->tick(elapsedMillis);
    tryToStartCarEvent();
}

void CarDispatch::hide() {
    if (std::exchange(_hidden, true) || !_car) return;
    _context.layers().removeFromLayer(_car);
    _car->stopEvent();
}

void CarDispatch::show() {
    if (!std::exchange(_hidden, false)) return;
    // With no car out, somebody may have joined the list while the street was hidden.
    if (!_car) return tryToStartCarEvent();
    _context.layers().addToLayer(_car, LayerId::CAR);
    _car->continueEvent();
}

void CarDispatch::manageSoundsVolume(double distance) {
    _distanceToSoundReceived = distance;
    if (_car) _car->manageSoundsVolume(distance);
}

void CarDispatch::destroy() {
    if (_car) _context.layers().removeFromLayer(std::exchange(_car, nullptr));
    // The list is emptied first, so a callback during the teardown finds no cars in it. The car on
    // the street is one of these and needs no destroy() of its own.
    for (const auto& car : std::exchange(_cars, {})) car->destroy();
    _keeplingsWaitingToCar.clear();
    EventDispatcher::destroy();
}

}  // namespace skv
