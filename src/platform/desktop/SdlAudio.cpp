#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include <mutex>

#include "platform/Log.h"
#include "platform/Mixer.h"

namespace platform {
namespace {

// About 23 ms.
constexpr int BLOCK_FRAMES = 1024;

class SdlAudio final : public Audio {
public:
    explicit SdlAudio(Loop& loop) : Audio(loop), _subsystemStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec wanted{};
        wanted.freq = Mixer::RATE;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = BLOCK_FRAMES;
        wanted.callback = &SdlAudio::fill;
        wanted.userdata = this;
        if (_subsystemStarted) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (hasDevice()) SDL_PauseAudioDevice(_device, 0);
    }

    ~SdlAudio() override {
        if (hasDevice()) SDL_CloseAudioDevice(_device);
        if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool hasDevice() const { return _device != 0; }

private:
    // Runs on the device's thread.
    static void fill(void* self, Uint8* bytes, int size) {
        auto& audio = *static_cast<SdlAudio*>(self);
        const std::scoped_lock lock(audio._mutex);
        audio._mixer.mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    void started(Channel channel, const Playback& playback) override {
        const std::scoped_lock lock(_mutex);
        _mixer.start(channel, playback);
    }

    void volumeChanged(Channel channel, double volume) override {
        const std::scoped_lock lock(_mutex);
        _mixer.setVolume(channel, volume);
    }

    void stopped(Channel channel) override {
        const std::scoped_lock lock(_mutex);
        _mixer.stop(channel);
    }

    bool _subsystemStarted;
    SDL_AudioDeviceID _device = 0;
    std::mutex _mutex;
    Mixer _mixer;
};

}  // namespace

std::shared_ptr<Audio> openAudio(Loop& loop) {
    auto audio = std::make_shared<SdlAudio>(loop);
    if (audio->hasDevice()) return audio;
    logInfo("No audio device, playing without sound:", SDL_GetError());
    return std::make_shared<Audio>(loop);
}

}  // namespace platform
