/*
 * Keeps one background sound fitted to the camera's height: a loop for the surface or the bunker,
 * interrupted by jingles. Each tick runs two checks on separate timers, one passing the camera's
 * distance from the ground to the queue's sounds about once a second, the other choosing the
 * background. The two meet only in the level's y, while _backgroundSound holds what the second one
 * started last.
 */
#include "shelter/level/AmbientSound.h"

#include "assets/SoundManager.h"
#include "enums/SkelSounds.h"
#include "platform/Random.h"
#include "residents/arrivals/KeeplingQueueManager.h"
#include "shelter/GroundLevel.h"

namespace skv {
namespace {

constexpr int VOLUME_CHECK_MILLIS = 1000;
constexpr int JINGLE_PAUSE_MILLIS = 120'000;
constexpr std::array JINGLES = {SkelSounds::SOUND1, SkelSounds::SOUND2, SkelSounds::SOUND3};
// With less of the surface in view than this, the bunker is heard instead.
constexpr double LEAST_SURFACE = 0.3;

}  // namespace

void AmbientSound::tick(double elapsedMillis) {
    manageSoundsVolume(cut(elapsedMillis));
    manageSoundsBackground(cut(elapsedMillis));
}

void AmbientSound::manageSoundsVolume(int elapsedMillis) {
    _timeSinceLastSoundCheck += elapsedMillis;
    if (_timeSinceLastSoundCheck <= VOLUME_CHECK_MILLIS) return;
    _timeSinceLastSoundCheck = 0;
    if (_context.soundManager().soundEnabled()) {
        _shelter.queue->manageSoundsVolume(std::abs(IContext::GROUND_LEVEL + _level.y()));
    }
}

void AmbientSound::manageSoundsBackground(int elapsedMillis) {
    // The pause keeps counting while music is off, so a jingle can start on the first tick after
    // music returns.
    _timeSinceLastJingle += elapsedMillis;
    if (!_context.soundManager().musicEnabled()) {
        stop();
    } else if (_timeSinceLastJingle > JINGLE_PAUSE_MILLIS) {
        startJingle();
    } else if (!_backgroundSound || !contains(JINGLES, _backgroundSound->name())) {
        // Runs on each tick without a jingle, so the volume follows the camera; a playing jingle
        // is left alone.
        setAmbientSound();
    }
}

void AmbientSound::setAmbientSound() {
    // A quotient of 0.5 plays the scenery at 0.5, and one of 0.2 the bunker at 0.8. Clamping at
    // zero keeps the bunker's volume from passing 1.
    const double surface = std::max(0.0, IContext::HOUSE_HEIGHT + _level.y()) / _context.distanceWhenSoundIsSielent();
    const bool underground = surface < LEAST_SURFACE;
    _backgroundSound = underground ? _context.soundManager().startMusic(SkelSounds::BACKGROUND_BUNKER)
                                   : _shelter.ground->specialSoundEffect();
    _backgroundSound->setVolume(underground ? 1 - surface : surface);
}

void AmbientSound::startJingle() {
    _timeSinceLastJingle = 0;
    stop();
    const double draw = _context.random().next();
    _backgroundSound = _context.soundManager().startMusic(JINGLES[draw < 0.33   ? 0
                                                                  : draw < 0.66 ? 1
                                                                                : 2],
                                                          SoundManager::ONCE);
    _backgroundSound->addEventListenerOnce(SkelEvents::SOUND_FINISHED, this, &AmbientSound::onJingleFinished);
}

void AmbientSound::onJingleFinished(Event& event) {
    // A late event from a sound already replaced must not stop the current one.
    if (event.currentTarget != _backgroundSound.get()) return;
    stop();
    setAmbientSound();
    _timeSinceLastJingle = 0;
}

void AmbientSound::stop() {
    _context.soundManager().disposeSound(std::exchange(_backgroundSound, nullptr));
}

}  // namespace skv
