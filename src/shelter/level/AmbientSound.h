#pragma once

#include "shelter/level/LevelConcern.h"

namespace skv {

class SkelSound;

// The sound that follows the camera: the scenery's loop near the surface, the bunker's further down, and now and then
// a jingle in place of either.
class AmbientSound : public LevelConcern {
public:
    using LevelConcern::LevelConcern;

    void tick(double elapsedMillis);

private:
    void manageSoundsVolume(int elapsedMillis);
    void manageSoundsBackground(int elapsedMillis);
    void setAmbientSound();
    void startJingle();
    void onJingleFinished(Event& event);
    void stop();

    std::int64_t _timeSinceLastSoundCheck = 0;
    std::int64_t _timeSinceLastJingle = 0;
    Ref<SkelSound> _backgroundSound;
};

}  // namespace skv
