/*
 * Keeps two records through the hooks that the base class calls: a full history of ids, and the
 * latest playback of each channel. Whether a sound is still going is asked of the base at the time
 * of the question, so ended sounds drop out of the answers by themselves.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Wav.h"

namespace test {

// Silent audio that writes down what was played, by sound id.
class RecordingAudio final : public platform::Audio {
public:
    using Audio::Audio;

    bool heard(std::string_view id) const { return std::ranges::find(played, id) != played.end(); }

    // What is sounding now, oldest first.
    std::vector<std::string> playing() const {
        std::vector<std::string> ids;
        for (const auto& [channel, playback] : _playbacks) {
            if (isPlaying(channel)) ids.push_back(playback.sound->name());
        }
        return ids;
    }

    // None unless it is sounding now.
    std::optional<double> volumeOf(std::string_view id) const {
        // When one id sounds on several channels, the lowest channel gives the volume.
        for (const auto& [channel, playback] : _playbacks) {
            if (isPlaying(channel) && playback.sound->name() == id) return playback.volume;
        }
        return std::nullopt;
    }

    std::vector<std::string> played;

private:
    void started(Channel channel, const Playback& playback) override {
        // Ended entries are swept only when another sound starts. Until then they stay in the map,
        // which is why the readers check isPlaying.
        std::erase_if(_playbacks, [this](const auto& entry) { return !isPlaying(entry.first); });
        _playbacks[channel] = playback;
        played.push_back(playback.sound->name());
    }

    void volumeChanged(Channel channel, double volume) override { _playbacks[channel].volume = volume; }

    std::map<Channel, Playback> _playbacks;
};

}  // namespace test
