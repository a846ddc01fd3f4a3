#pragma once

#include <optional>
#include <vector>

#include "enums/SkelCars.h"
#include "ui/SkelSprite.h"

namespace vantor {
class Timer;
}

namespace skv {

class SkelSound;

// A vehicle that drives in from the right, stops to let someone out (CAR_ARRIVED) and drives off to the left
// (CAR_LEFT).
class CarAnimation final : public SkelSprite {
public:
    explicit CarAnimation(IContext& context) : SkelSprite(context) {}

    void init(SkelCars kind) { _type = kind; }
    // Builds the vehicle and puts it at its starting point.
    void createGraphics();
    void resetStartPoint();
    void startAnimation();
    // Pauses the drive.
    void stopEvent();
    // A vehicle that was driving in has arrived where it stands; any other drives off.
    void continueEvent();
    void removeAnimations();

    // By how far the camera is from the street.
    void manageSoundsVolume(double distance);
    void onSwitchToTunnel() { stopSounds(); }
    void onIsBackFromTunnel();
    void destroy() override;

private:
    enum class State { CAR_COMES_IN, CAR_STOPPED, CAR_COMES_OUT };

    void drive(State state, double toX, void (CarAnimation::*onEnd)());
    void onStopped();
    void openDoors();
    void driveOff();
    void onDrivenOff();
    void wait(double millis, void (CarAnimation::*then)());
    void cancelWait();
    void spinWheels(bool spin);
    void bounce(bool down);
    void startEngine();
    void playOnce(std::string_view sound);
    void keep(const Ref<SkelSound>& sound);
    void stopSounds();

    SkelCars _type = SkelCars::BUS;
    std::optional<State> _state;
    double _savedX = 0;
    Ref<Timer> _timer;
    std::vector<Ref<SkelSound>> _soundsVector;
    double _soundsVolume = 1;
    Ref<SkelSprite> _body;
    std::vector<Ref<Sprite>> _wheelsVec;
};

}  // namespace skv
