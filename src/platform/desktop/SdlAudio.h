#pragma once

#include <mutex>

#include "platform/Audio.h"
#include "platform/Mixer.h"

namespace platform {

// Audio on the default device, which is silent where there is none.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(Loop& loop);
    ~SdlAudio() override;

    // An open device is fed forty times a second even in silence, so it is let go of while the game rests.
    void setResting(bool resting);

private:
    void openDevice();
    void closeDevice();
    // Runs on the device's thread.
    static void fill(void* self, std::uint8_t* bytes, int size);

    void started(Channel channel, const Playback& playback) override;
    void volumeChanged(Channel channel, double volume) override;
    void stopped(Channel channel) override;

    Loop& _loop;
    bool _subsystemStarted;
    std::uint32_t _device = 0;
    bool _resting = false;
    Loop::Id _closing = 0;
    std::mutex _mutex;
    Mixer _mixer;
};

}  // namespace platform
