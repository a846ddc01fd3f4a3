/*
 * Plays the mixer's sound through SDL. The device's thread pulls blocks through `fill`, while
 * starts, stops and volume changes reach the same mixer from outside it, so both sides take
 * `_mutex`. Resting closes the device after a delay, and the mixer keeps its state meanwhile.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include "platform/Log.h"

namespace platform {
namespace {

// About 23 ms.
constexpr int BLOCK_FRAMES = 1024;
// Time for what was stopped to fade out.
constexpr Millis CLOSING_DELAY = 200;

}  // namespace

SdlAudio::SdlAudio(Loop& loop) : Audio(loop), _loop(loop), _subsystemStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    openDevice();
}

// The pending close holds `this`, so it is cancelled first; closing the device then ends the
// callbacks before the mixer is destroyed.
SdlAudio::~SdlAudio() {
    _loop.cancel(_closing);
    closeDevice();
    if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::setResting(bool resting) {
    if (std::exchange(_resting, resting) == resting) return;
    // Waking within the delay drops the pending close, and the device that is still open plays on.
    _loop.cancel(_closing);
    if (resting) {
        _closing = _loop.schedule(CLOSING_DELAY, [this] { closeDevice(); });
    } else if (!_device) {
        openDevice();
    }
}

void SdlAudio::openDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BLOCK_FRAMES;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = this;
    if (_subsystemStarted) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!_device) return logInfo("No audio device, playing without sound:", SDL_GetError());
    SDL_PauseAudioDevice(_device, 0);
}

// SDL waits here for a running `fill`, so a caller that held `_mutex` would deadlock.
void SdlAudio::closeDevice() {
    if (_device) SDL_CloseAudioDevice(std::exchange(_device, 0));
}

void SdlAudio::fill(void* self, std::uint8_t* bytes, int size) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const std::scoped_lock lock(audio._mutex);
    // `size` counts bytes: a block of 1024 stereo frames is 8192 bytes, or 2048 floats.
    audio._mixer.mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

void SdlAudio::started(Channel channel, const Playback& playback) {
    // With no device at all nothing would ever take the voice out again.
    if (!_device && !_resting) return;
    const std::scoped_lock lock(_mutex);
    _mixer.start(channel, playback);
}

void SdlAudio::volumeChanged(Channel channel, double volume) {
    const std::scoped_lock lock(_mutex);
    _mixer.setVolume(channel, volume);
}

void SdlAudio::stopped(Channel channel) {
    const std::scoped_lock lock(_mutex);
    _mixer.stop(channel);
}

}  // namespace platform
