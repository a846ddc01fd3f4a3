#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/SkelSound.h"
#include "enums/FloorType.h"
#include "enums/SkelSounds.h"

namespace skv {

// Plays the effects and the one music track by their SkelSounds ids, and keeps the player's two switches.
// A request always gives a sound: a silent one when it cannot be heard.
class SoundManager : public RefCounted {
public:
    // For the `repeat` argument.
    static constexpr bool REPEAT = true;
    static constexpr bool ONCE = false;

    explicit SoundManager(IContext& context);

    Ref<SkelSound> startSound(std::string_view id, bool repeat = ONCE);
    // Asking for the track that is playing changes nothing, so it may be done every frame.
    Ref<SkelSound> startMusic(std::string_view id, bool repeat = REPEAT);
    Ref<SkelSound> startPlayingRandomCarEngineSound(bool bus, bool repeat = ONCE);
    Ref<SkelSound> startPlayingRandomHireKeeplingSound(bool repeat = ONCE);
    void startFloorTypeSpecificSound(FloorType floorType);

    // Stops a playing effect or the music. Any other sound, and null, is left alone.
    void disposeSound(SkelSound* sound);
    void disposeAllSoundsOfType(std::string_view id);
    void setMusicVolume(double volume);

    // Stops everything and keeps it silent. Resuming restarts nothing.
    void holdAllSounds();
    void resumeHoldedSounds() { _soundsHolded = false; }

    bool soundEnabled() const { return _soundEnabled && !_soundsHolded; }
    bool musicEnabled() const { return _musicEnabled && !_soundsHolded; }
    void setSoundEnabled(bool enabled);
    void setMusicEnabled(bool enabled);
    // The switches as the player set them, whatever the hold.
    bool getSaveSoundEnabled() const { return _soundEnabled; }
    bool getSaveMusicEnabled() const { return _musicEnabled; }

private:
    const std::shared_ptr<platform::Wav>& asset(std::string_view id);
    // Made and watched, not yet played.
    Ref<SkelSound> prepare(std::string_view id, bool repeat);
    // Null when the sound did not start.
    Ref<SkelSound> start(std::string_view id, bool repeat);
    Ref<SkelSound> silence(std::string_view id, bool repeat);
    void disposeEffects();
    void onSoundFinished(Event& event);

    IContext& _context;
    // Filled as sounds are first asked for; null for one that cannot be read.
    std::map<std::string, std::shared_ptr<platform::Wav>, std::less<>> _soundMap;
    std::vector<Ref<SkelSound>> _playingSounds;
    Ref<SkelSound> _playingMusic;
    bool _soundEnabled = false;
    bool _musicEnabled = false;
    bool _soundsHolded = false;
};

}  // namespace skv
