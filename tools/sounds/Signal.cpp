/*
 * Holds the signal processing that layers and finished sounds share: a filter, mixing,
 * reverberation, loudness, looping, trimming and the WAV format. The functions change the samples
 * in place and know nothing of recipes. A Filter carries its state from sample to sample, so each
 * separate signal needs its own.
 */
#include "sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {

namespace {

// Leaves room for several sounds at once.
constexpr double HIGHEST_PEAK = 0.6;
constexpr double LOUDNESS_WINDOW = 0.2;
// The ear makes little of what lies below this.
constexpr double LOWEST_HEARD_HZ = 100;
constexpr float INAUDIBLE = 0.0008F;
constexpr double FADE_OUT = 0.01;

void appendNumber(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

void Filter::tune(double hz, double sharpness) {
    // The limits are 4.41 and 19845 Hz. They keep the slope above 0 and away from half the sample
    // rate, where the tangent runs to infinity.
    _slope = std::tan(std::numbers::pi * std::clamp(hz / SAMPLE_RATE, 0.0001, 0.45));
    _damping = 1 / sharpness;
}

Filter::Outputs Filter::pass(double input) {
    // Solves the filter's feedback loop directly instead of using the last output, so it stays
    // steady while the frequency moves. The band output is scaled by the damping, so a sharper
    // filter gets narrower but not louder at its centre.
    const double high = (input - (_damping + _slope) * _band - _low) / (1 + _slope * (_slope + _damping));
    const double band = _slope * high + _band;
    const double low = _slope * band + _low;
    _band = 2 * band - _band;
    _low = 2 * low - _low;
    return {low, band * _damping, high};
}

void mixInto(Samples& mix, const Samples& layer, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[start + i] += static_cast<float>(layer[i] * gain);
}

void addRoom(Samples& samples, double share) {
    constexpr double ECHO_DELAYS[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};
    constexpr double DYING_TIME = 0.9;
    constexpr double DULL_HZ = 3500;

    samples.resize(samples.size() + samplesIn(DYING_TIME));
    // All echoes are fed from this copy, so none of them echoes another.
    const Samples dry = samples;
    for (const double seconds : ECHO_DELAYS) {
        const std::size_t delay = samplesIn(seconds);
        // Makes every echo fall to a thousandth, or 60 dB, in the dying time, however short its
        // delay. For 0.0297 seconds that is about 0.796 a round. The filter inside the loop dulls
        // each round further.
        const double feedback = std::pow(0.001, seconds / DYING_TIME);
        Filter walls;
        walls.tune(DULL_HZ);
        Samples echo(dry.size());
        for (std::size_t i = delay; i < echo.size(); ++i) {
            echo[i] = static_cast<float>(feedback * walls.pass(dry[i - delay] + echo[i - delay]).low);
        }
        mixInto(samples, echo, 0, share / std::size(ECHO_DELAYS));
    }
}

void setLoudness(Samples& samples, double level) {
    const std::size_t window = samplesIn(LOUDNESS_WINDOW);
    Filter ear;
    ear.tune(LOWEST_HEARD_HZ);
    std::vector<double> energyUpTo{0};
    double loudest = 0;
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double heard = ear.pass(samples[i]).high;
        energyUpTo.push_back(energyUpTo.back() + heard * heard);
        // The difference of two running sums is the energy of the last 8820 samples. A sound
        // shorter than the window is still divided by the full window below, as if silence
        // followed.
        loudest = std::max(loudest, energyUpTo.back() - energyUpTo[i >= window ? i + 1 - window : 0]);
        peak = std::max<double>(peak, std::abs(samples[i]));
    }
    // Silence, or no samples at all, would lead to a division by zero.
    if (loudest == 0) return;
    const double wanted = std::pow(10, level / 20) / std::sqrt(loudest / static_cast<double>(window));
    // At level -20 and a loudest stretch of 0.05, the wanted gain is 2; a peak of 0.5 limits it to
    // 1.2.
    const auto gain = static_cast<float>(std::min(wanted, HIGHEST_PEAK / peak));
    for (float& sample : samples) sample *= gain;
}

void wrapAround(Samples& samples, std::size_t length) {
    // A tail longer than the loop goes round several times: with a length of 100, sample 250 is
    // added to sample 50.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void trimEnd(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < INAUDIBLE) samples.pop_back();
    const std::size_t fade = std::min(samplesIn(FADE_OUT), samples.size());
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

std::string toWav(const Samples& samples) {
    constexpr int SAMPLE_BYTES = 2;
    constexpr int FORMAT_BYTES = 16;
    constexpr int PCM = 1;
    constexpr int CHANNELS = 1;

    std::string body = "WAVEfmt ";
    appendNumber(body, FORMAT_BYTES, 4);
    appendNumber(body, PCM, 2);
    appendNumber(body, CHANNELS, 2);
    appendNumber(body, SAMPLE_RATE, 4);
    appendNumber(body, SAMPLE_RATE * SAMPLE_BYTES, 4);
    appendNumber(body, SAMPLE_BYTES, 2);
    appendNumber(body, SAMPLE_BYTES * 8, 2);
    body += "data";
    appendNumber(body, samples.size() * SAMPLE_BYTES, 4);
    for (const float sample : samples) appendNumber(body, std::lround(sample * INT16_MAX), SAMPLE_BYTES);

    // The RIFF size counts everything after itself, so the body has to be complete first.
    std::string file = "RIFF";
    appendNumber(file, body.size(), 4);
    return file + body;
}

}  // namespace tools
