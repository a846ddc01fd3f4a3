/*
 * Keeps a table of busy channels, each entry holding the id of the loop task that ends its sound,
 * or 0 for a looping one, so that stopping or destruction can cancel it.
 */
#include "platform/Audio.h"

#include "platform/Wav.h"

namespace platform {

Audio::~Audio() {
    for (const auto& [channel, end] : _ends) _loop.cancel(end);
}

std::optional<Audio::Channel> Audio::play(const Playback& playback, Loop::Task onComplete) {
    if (_ends.size() >= CHANNELS) return std::nullopt;
    const Channel channel = ++_lastChannel;
    auto complete = [this, channel, onComplete = std::move(onComplete)] {
        // The channel is freed first, so that onComplete can start a new sound even when all were
        // taken.
        _ends.erase(channel);
        onComplete();
    };
    _ends[channel] = playback.loop ? 0 : _loop.schedule(playback.sound->duration(), std::move(complete));
    started(channel, playback);
    return channel;
}

void Audio::setVolume(Channel channel, double volume) {
    if (isPlaying(channel)) volumeChanged(channel, volume);
}

void Audio::stop(Channel channel) {
    if (const auto end = _ends.extract(channel)) {
        _loop.cancel(end.mapped());
        stopped(channel);
    }
}

}  // namespace platform
