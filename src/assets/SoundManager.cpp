/*
 * Starts and stops effects and a single music track, under the player's two switches and a
 * temporary hold. Effects that are really playing sit in a list and the music in a slot of its
 * own; a sound leaves its place when it finishes or is disposed of. Files are read on first use
 * and kept by id, so later requests only make a new sound around the same data.
 */
#include "assets/SoundManager.h"

#include <array>
#include <utility>

#include "com/ririvevizevoz/utils/Utils.h"
#include "context/IContext.h"
#include "events/SkelEvents.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Wav.h"

namespace skv {
namespace {

constexpr std::array CAR_ENGINES = {SkelSounds::CAR_ENGINE_1, SkelSounds::CAR_ENGINE_2};
constexpr std::array HIRE_VOICES = {SkelSounds::KEEPLING_HIRE_1, SkelSounds::KEEPLING_HIRE_2,
                                    SkelSounds::KEEPLING_HIRE_3};
// Floor types that are not in this table make no sound.
constexpr std::pair<FloorType, std::string_view> FLOOR_SOUNDS[] = {
    {FloorType::WORKSHOP, SkelSounds::FLOOR_WORKSHOP}, {FloorType::SHELTER, SkelSounds::FLOOR_SHELTER},
    {FloorType::SCIENCE, SkelSounds::FLOOR_SCIENCE},   {FloorType::CULTURE, SkelSounds::FLOOR_CULTURE},
    {FloorType::SECURITY, SkelSounds::FLOOR_SECURITY}, {FloorType::FOOD, SkelSounds::FLOOR_FOOD},
};

}  // namespace

SoundManager::SoundManager(IContext& context) : _context(context) {
    context.platform().audio->playbackMode = platform::Audio::PlaybackMode::AMBIENT;
}

Ref<SkelSound> SoundManager::startSound(std::string_view id, bool repeat) {
    const Ref<SkelSound> sound = soundEnabled() ? start(id, repeat) : nullptr;
    if (!sound) return silence(id, repeat);
    _playingSounds.push_back(sound);
    return sound;
}

Ref<SkelSound> SoundManager::startMusic(std::string_view id, bool repeat) {
    if (musicEnabled() && (!_playingMusic || _playingMusic->name() != id)) {
        disposeSound(_playingMusic);
        // A track that gets no channel stays the current one, silent, until it is changed or stopped. One that
        // cannot be played at all finishes at once and so is no longer current.
        const Ref<SkelSound> track = prepare(id, repeat);
        // The slot is filled before play because a track without data finishes inside that call.
        // onSoundFinished must find it in the slot to clear it; assigned afterwards, a finished
        // track would remain current.
        _playingMusic = track;
        track->play();
    }
    return _playingMusic ? _playingMusic : silence(id, repeat);
}

Ref<SkelSound> SoundManager::startPlayingRandomCarEngineSound(bool bus, bool repeat) {
    return startSound(bus ? SkelSounds::BUS_ENGINE : _context.random().pick(CAR_ENGINES), repeat);
}

Ref<SkelSound> SoundManager::startPlayingRandomHireKeeplingSound(bool repeat) {
    return startSound(_context.random().pick(HIRE_VOICES), repeat);
}

void SoundManager::startFloorTypeSpecificSound(FloorType floorType) {
    for (const auto& [type, id] : FLOOR_SOUNDS) {
        if (type == floorType) startSound(id);
    }
}

void SoundManager::disposeSound(SkelSound* sound) {
    if (!sound) return;
    if (sound == _playingMusic) {
        _playingMusic = nullptr;
    } else if (!removeFirst(_playingSounds, sound)) {
        return;
    }
    sound->stop();
}

void SoundManager::disposeAllSoundsOfType(std::string_view id) {
    // The loop runs over a copy because disposeSound removes entries from the list itself.
    for (const Ref<SkelSound>& sound : std::vector(_playingSounds)) {
        if (sound->name() == id) disposeSound(sound);
    }
}

// Applies to the current track only; the next one starts again at full volume.
void SoundManager::setMusicVolume(double volume) {
    if (_playingMusic) _playingMusic->setVolume(volume);
}

void SoundManager::holdAllSounds() {
    // The hold is set first, so a request made while sounds are being stopped already gets
    // silence. The player's own switches keep their values.
    _soundsHolded = true;
    disposeEffects();
    disposeSound(_playingMusic);
}

void SoundManager::setSoundEnabled(bool enabled) {
    _soundEnabled = enabled;
    if (!enabled) disposeEffects();
}

// Switching music on starts nothing by itself; the next startMusic does.
void SoundManager::setMusicEnabled(bool enabled) {
    _musicEnabled = enabled;
    if (!enabled) disposeSound(_playingMusic);
}

// A failed read is stored as null, so the file is tried and the error logged once per id. The
// returned reference stays valid as more sounds are added, since a std::map does not move its
// elements.
const std::shared_ptr<platform::Wav>& SoundManager::asset(std::string_view id) {
    if (const auto known = _soundMap.find(id); known != _soundMap.end()) return known->second;
    const std::string file = concat(_context.soundsPath(), id, ".wav");
    auto sound =
        platform::Wav::fromBytes(std::string(id), native::Utils::loadFile(_context.platform(), file).value_or(""));
    if (!sound) logError("Missing or malformed sound:", file);
    return _soundMap.emplace(id, std::move(sound)).first->second;
}

Ref<SkelSound> SoundManager::prepare(std::string_view id, bool repeat) {
    const Ref<SkelSound> sound = makeRef<SkelSoundMp3>(_context, asset(id), id, repeat);
    // The listener goes on before the sound can be played, because a missing asset reports its end
    // during play.
    sound->addEventListenerOnce(SkelEvents::SOUND_FINISHED, this, &SoundManager::onSoundFinished);
    sound->init();
    return sound;
}

Ref<SkelSound> SoundManager::start(std::string_view id, bool repeat) {
    const Ref<SkelSound> sound = prepare(id, repeat);
    sound->play();
    // The outcome is read from the sound's state, which covers both a missing asset and a refused
    // channel.
    return sound->playing() ? sound : nullptr;
}

Ref<SkelSound> SoundManager::silence(std::string_view id, bool repeat) {
    return makeRef<SkelSoundFinished>(_context, id, repeat);
}

void SoundManager::disposeEffects() {
    // The list is emptied before anything is stopped, so a disposal set off by a stop cannot
    // disturb the loop.
    for (const Ref<SkelSound>& sound : std::exchange(_playingSounds, {})) sound->stop();
}

void SoundManager::onSoundFinished(Event& event) {
    disposeSound(as<SkelSound>(event.currentTarget));
}

}  // namespace skv
