/*
 * Resamples every playing sound to the output rate by linear interpolation and sums them into a
 * stereo block. Starting, stopping and volume changes only edit a channel's voice; the effect
 * comes with the next mix. For each voice, add has fetch fill the shared scratch buffer with the
 * source frames that the block spans, blends them in and moves the position on. Voices that have
 * ended are then erased.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/Wav.h"

namespace platform {
namespace {

constexpr double FULL_SCALE = 32768;

// Negative volumes and NaN become 0, and those above 1 become 1.
double audible(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

}  // namespace

void Mixer::start(Audio::Channel channel, const Audio::Playback& playback) {
    // Replaces a voice already on the channel. The gain starts empty, so the first block begins at
    // its full volume, without a glide.
    _voices[channel] = {.playback = playback};
}

void Mixer::setVolume(Audio::Channel channel, double volume) {
    if (const auto voice = _voices.find(channel); voice != _voices.end()) voice->second.playback.volume = volume;
}

void Mixer::stop(Audio::Channel channel) {
    // The voice stays for one more block, in which add glides it down to 0 before it is dropped.
    if (const auto voice = _voices.find(channel); voice != _voices.end()) voice->second.stopping = true;
}

void Mixer::mix(std::span<float> block) {
    std::ranges::fill(block, 0.0F);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = add(voice->second, block) ? std::next(voice) : _voices.erase(voice);
    }
    // Sounds add up beyond the range: two at 0.8 make 1.6, which is cut to 1.
    for (float& sample : block) sample = std::clamp(sample, -1.0F, 1.0F);
}

void Mixer::fetch(const Voice& voice, std::size_t frames) {
    Wav& sound = *voice.playback.sound;
    _samples.resize(frames * sound.channels());
    std::span<std::int16_t> rest = _samples;
    // Only the first read starts at the position; later ones wrap to frame 0. With 30 frames
    // wanted from a looping mono sound of 100 at position 90, the first read gives 10 and the
    // second 20.
    for (auto frame = static_cast<std::int64_t>(voice.position); !rest.empty(); frame = 0) {
        sound.read(frame, rest);
        if (!voice.playback.loop) return;
        rest = rest.subspan(std::min<std::size_t>((sound.frames() - frame) * sound.channels(), rest.size()));
    }
}

bool Mixer::add(Voice& voice, std::span<float> block) {
    const Wav& sound = *voice.playback.sound;
    const std::size_t frames = block.size() / 2;
    const double step = static_cast<double>(sound.rate()) / RATE;
    // For a 22050 Hz sound and 512 output frames, the step is 0.5 and the advance 256, so 258
    // source frames are fetched.
    const double advance = step * static_cast<double>(frames);
    // Two more, for the fraction at the start and the neighbour at the end.
    fetch(voice, static_cast<std::size_t>(std::ceil(advance)) + 2);

    const double endGain = voice.stopping ? 0 : audible(voice.playback.volume);
    const double startGain = voice.gain.value_or(endGain);
    const double fraction = voice.position - std::floor(voice.position);
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = fraction + step * static_cast<double>(i);
        // The ramp stops just short of endGain, which the next block then starts from, so the two
        // join without a jump.
        const double gain = std::lerp(startGain, endGain, static_cast<double>(i) / static_cast<double>(frames));
        for (int side = 0; side < 2; ++side) {
            // A mono sound gives its one channel to both sides, since `side % 1` is 0.
            const std::size_t sample = static_cast<std::size_t>(at) * sound.channels() + side % sound.channels();
            const double value = std::lerp(_samples[sample], _samples[sample + sound.channels()], at - std::floor(at));
            block[2 * i + side] += static_cast<float>(value * gain / FULL_SCALE);
        }
    }

    voice.gain = endGain;
    voice.position += advance;
    const auto length = static_cast<double>(sound.frames());
    // Keeps a looping position below the length, as fetch needs when it counts the frames left
    // before the end.
    if (voice.playback.loop) voice.position = std::fmod(voice.position, length);
    return !voice.stopping && voice.position < length;
}

}  // namespace platform
