#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/Loop.h"

namespace platform {

class Wav;

// The output channels. They are kept by the loop's clock, so sounds begin and end alike whether or not anything is
// heard; this class alone is the audio of a machine with no device.
class Audio {
public:
    using Channel = std::uint64_t;

    static constexpr std::size_t CHANNELS = 32;

    enum class PlaybackMode {
        MEDIA,
        AMBIENT,  // mixes with other programs, as all sound does on the desktop
    };

    struct Playback {
        std::shared_ptr<Wav> sound;
        double volume = 1;
        // A loop joins without a gap and never completes.
        bool loop = false;
    };

    explicit Audio(Loop& loop) : _loop(loop) {}
    virtual ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Gives none when every channel is taken.
    std::optional<Channel> play(const Playback& playback, Loop::Task onComplete);
    // These two ignore a channel that has ended.
    void setVolume(Channel channel, double volume);
    void stop(Channel channel);

    bool isPlaying(Channel channel) const { return _ends.contains(channel); }

    PlaybackMode playbackMode = PlaybackMode::MEDIA;

protected:
    // What a device has to hear of. A sound that reaches its end is not stopped.
    virtual void started(Channel, const Playback&) {}
    virtual void volumeChanged(Channel, double) {}
    virtual void stopped(Channel) {}

private:
    Loop& _loop;
    Channel _lastChannel = 0;
    std::map<Channel, Loop::Id> _ends;
};

}  // namespace platform
