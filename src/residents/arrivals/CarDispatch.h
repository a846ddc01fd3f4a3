#pragma once

#include <functional>
#include <vector>

#include "context/IContext.h"

namespace skv {

class CarAnimation;

// Brings arrivals to the street, one vehicle at a time and in the order of asking. It sends DRIVE_STARTED, and
// OUT_OF_CAR on each arrival once its vehicle has left.
class CarDispatch final : public EventDispatcher {
public:
    // The drive is for the first of `passengers`.
    static constexpr EventType DRIVE_STARTED = "DRIVE_STARTED";

    // While `mayStart` says no for the next passenger, everybody waits.
    CarDispatch(IContext& context, std::function<bool(const Keepling&)> mayStart)
        : _context(context), _mayStart(std::move(mayStart)) {}

    void tryToStartCarEvent(Keepling* keepling = nullptr);
    // Those who wait for a vehicle; the first may be in one or beside it.
    const std::vector<Ref<Keepling>>& passengers() const { return _keeplingsWaitingToCar; }
    void tick(double elapsedMillis);
    // Takes the vehicle off the street and pauses it.
    void hide();
    void show();
    void manageSoundsVolume(double distance);
    // The vehicle on the street, or null.
    CarAnimation* car() const { return _car; }
    void destroy() override;

private:
    void onCarArrived();
    void onCarLeft();

    IContext& _context;
    std::function<bool(const Keepling&)> _mayStart;
    std::vector<Ref<Keepling>> _keeplingsWaitingToCar;
    // One of each kind, made when the first is needed.
    std::vector<Ref<CarAnimation>> _cars;
    Ref<CarAnimation> _car;
    double _distanceToSoundReceived = 0;
    bool _hidden = false;
};

}  // namespace skv
