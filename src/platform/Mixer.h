#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// Adds the playing sounds up into one stereo signal. A change of volume glides over one block, so nothing clicks.
class Mixer {
public:
    static constexpr int RATE = 44100;

    void start(Audio::Channel channel, const Audio::Playback& playback);
    void setVolume(Audio::Channel channel, double volume);
    void stop(Audio::Channel channel);

    // Writes the next block: left and right in turn, from -1 to 1.
    void mix(std::span<float> block);

private:
    struct Voice {
        Audio::Playback playback;
        // In the sound's own frames.
        double position = 0;
        // The volume that the last block ended on.
        std::optional<double> gain{};
        bool stopping = false;
    };

    void fetch(const Voice& voice, std::size_t frames);
    // Answers whether the voice goes on.
    bool add(Voice& voice, std::span<float> block);

    std::map<Audio::Channel, Voice> _voices;
    std::vector<std::int16_t> _samples;
};

}  // namespace platform
