/*
 * Synthesizes the layers that are plain waves rather than instruments. addWave builds one
 * Oscillator per layer and either fills the whole loop with it or renders it repeatedly, varying
 * start, pitch and gain. Within a rendering, the wave's raw value passes through the filters and
 * is scaled by the gain. All chance comes from one seeded generator, so a recipe gives the same
 * samples each time.
 */
#include "sounds/Synth.h"

#include "sounds/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace tools {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
// Pitch and filters are moved once in so many samples.
constexpr std::size_t CONTROL_STEP = 16;
// The shortest rise and fall that make no click.
constexpr double EDGE = 0.002;

// The order must match WAVE_NAMES, since a name's index is cast to this type.
enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE, BELL, VOICE };
constexpr std::array<std::string_view, 7> WAVE_NAMES = {"sine", "triangle", "saw", "square", "noise", "bell", "voice"};

// The two resonances that make a vowel, for a small speaker.
struct Vowel {
    std::string_view letter;
    double lower;
    double upper;
};
constexpr Vowel VOWELS[] = {{"a", 900, 1450}, {"e", 600, 2200}, {"i", 360, 2750}, {"o", 540, 980}, {"u", 380, 880}};
constexpr double VOWEL_SHARPNESS = 5;

// From -1 to 1. Unlike the standard distributions, this is the same with every library.
double draw(std::minstd_rand& dice) {
    return 2.0 * static_cast<double>(dice()) / std::minstd_rand::max() - 1;
}

// A sawtooth with its drop rounded off, which would otherwise whistle.
double saw(double cycles, double step) {
    const double phase = cycles - std::floor(cycles);
    // step is the share of a cycle that one sample covers. Within one step of the drop a curve
    // bends both sides to meet at 0: with a step of 0.1, phase 0.95 gives 0.65 instead of 0.9, and
    // 0.05 gives -0.65. A step of 0 enters neither branch, so nothing is divided by it.
    if (phase < step) return 2 * phase - 1 + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return 2 * phase - 1 - std::pow(1 - (1 - phase) / step, 2);
    return 2 * phase - 1;
}

class Oscillator {
public:
    explicit Oscillator(const RecipeLine& layer)
        : _wave(static_cast<Wave>(std::ranges::find(WAVE_NAMES, layer.word) - WAVE_NAMES.begin())),
          _hz(layer.curve("hz", 440)),
          _gain(layer.curve("gain", 1)),
          _low(layer.curve("low", 0)),
          _high(layer.curve("high", 0)),
          _band(layer.curve("band", 0)),
          _rate(layer.curve("rate", 0)),
          _sharpness(layer.number("sharp", 2)),
          _vibrato(layer.number("vibrato", 0)),
          _tremolo(layer.number("tremolo", 0)),
          _fall(layer.number("fall", 0)) {
        // Only a voice gets vowel points. Other waves leave these curves empty, so they must not
        // be read.
        if (_wave != Wave::VOICE) return;
        for (const std::string& letter : split(layer.has("say") ? layer.settings.at("say") : "a", '>')) {
            const Vowel* vowel = std::ranges::find(VOWELS, letter, &Vowel::letter);
            if (vowel == std::end(VOWELS)) layer.fail(letter + " is no vowel");
            _lowerVowel.points.push_back(vowel->lower);
            _upperVowel.points.push_back(vowel->upper);
        }
    }

    // The filters keep their state from one call to the next.
    Samples render(std::size_t length, double pitch, std::minstd_rand dice) {
        // The dice are a copy: rendering noise does not advance the caller's, and two calls with
        // the same dice get the same noise.
        Samples samples(length);
        double cycles = 0;
        double wobble = 0;
        double step = 0;
        double wobbleStep = 0;
        double gain = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const double progress = static_cast<double>(i) / static_cast<double>(length);
            if (i % CONTROL_STEP == 0) {
                const double swing = std::sin(TURN * wobble);
                // A vibrato of 0.05 moves 440 Hz between 418 and 462.
                step = pitch * _hz.at(progress) * (1 + _vibrato * swing) / SAMPLE_RATE;
                wobbleStep = _rate.at(progress) / SAMPLE_RATE;
                // Tremolo only lowers the gain: at 0.5 it swings between full and half. The fall
                // is in dB over the whole length, so 20 ends near a tenth.
                gain = _gain.at(progress) * (1 - _tremolo * (1 + swing) / 2) * std::pow(10, -_fall * progress / 20);
                tuneFilters(progress, pitch);
            }
            samples[i] = static_cast<float>(gain * filtered(wave(cycles, step, progress, dice)));
            // Adding up steps, rather than multiplying time by frequency, keeps the wave unbroken
            // when the pitch moves.
            cycles += step;
            wobble += wobbleStep;
        }
        return samples;
    }

private:
    double wave(double cycles, double step, double progress, std::minstd_rand& dice) {
        switch (_wave) {
            case Wave::SINE: return std::sin(TURN * cycles);
            // The quarter cycle makes it start at 0 and rise, like the sine: 0, 1, 0, -1 at each
            // quarter.
            case Wave::TRIANGLE: return 4 * std::abs(cycles + 0.25 - std::round(cycles + 0.25)) - 1;
            case Wave::SAW: return saw(cycles, step);
            // Two sawtooths half a cycle apart cancel each other's slope, leaving -1 and then 1
            // with both jumps rounded.
            case Wave::SQUARE: return saw(cycles, step) - saw(cycles + 0.5, step);
            case Wave::NOISE: return draw(dice);
            case Wave::BELL: {
                // Struck metal has overtones off the harmonic series, and the high ones die first.
                const double ring = std::pow(1 - progress, 3);
                return std::sin(TURN * cycles) + 0.4 * ring * std::sin(TURN * cycles * 2.76) +
                       0.15 * ring * ring * std::sin(TURN * cycles * 5.4);
            }
            case Wave::VOICE: {
                const double throat = saw(cycles, step);
                return 2 * _lowerMouth.pass(throat).band + 1.6 * _upperMouth.pass(throat).band;
            }
        }
        return 0;
    }

    void tuneFilters(double progress, double pitch) {
        _lowPass.tune(_low.at(progress));
        _highPass.tune(_high.at(progress));
        // Only the band follows the pitch of a repeat; the other filters stay at their written
        // frequencies.
        _bandPass.tune(pitch * _band.at(progress), _sharpness);
        if (_wave == Wave::VOICE) {
            _lowerMouth.tune(_lowerVowel.at(progress), VOWEL_SHARPNESS);
            _upperMouth.tune(_upperVowel.at(progress), VOWEL_SHARPNESS);
        }
    }

    double filtered(double value) {
        // The first point of a curve decides for the whole layer whether its filter is used.
        if (_band.points[0] > 0) value = _bandPass.pass(value).band;
        if (_low.points[0] > 0) value = _lowPass.pass(value).low;
        if (_high.points[0] > 0) value = _highPass.pass(value).high;
        return value;
    }

    Wave _wave;
    Curve _hz, _gain, _low, _high, _band, _rate, _lowerVowel, _upperVowel;
    double _sharpness, _vibrato, _tremolo, _fall;
    Filter _lowPass, _highPass, _bandPass, _lowerMouth, _upperMouth;
};

void softenEdges(Samples& samples, double attack) {
    // The rise takes at least 88 samples and the fall 353. In a very short sound the lower of the
    // two ramps counts.
    const auto rise = static_cast<double>(samplesIn(std::max(attack, EDGE)));
    const auto fall = static_cast<double>(samplesIn(4 * EDGE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= static_cast<float>(std::min({1.0, i / rise, (samples.size() - 1 - i) / fall}));
    }
}

}  // namespace

bool isWave(const RecipeLine& layer) {
    return std::ranges::count(WAVE_NAMES, layer.word) > 0;
}

void addWave(Samples& mix, const RecipeLine& layer, double loopSeconds) {
    layer.allowOnly(
        "at for hz gain attack fall low high band sharp rate vibrato tremolo say times every climb fade scatter");
    // Seeded from the mix so far and the number of settings, so layers tend to differ while each
    // build repeats the same result.
    std::minstd_rand dice(static_cast<unsigned>(mix.size() + layer.settings.size()));
    Oscillator oscillator(layer);

    if (!layer.has("for")) {
        if (loopSeconds <= 0) layer.fail("a layer needs a length, for=");
        // The first round only leaves the filters as the loop's end will.
        oscillator.render(samplesIn(loopSeconds), 1, dice);
        mixInto(mix, oscillator.render(samplesIn(loopSeconds), 1, dice), 0);
        return;
    }

    const double every = layer.number("every", 0);
    const double scatter = layer.number("scatter", 0);
    for (int turn = 0; turn < layer.number("times", 1); ++turn) {
        // Scatter can only delay: with every=0.5 and scatter=1, turn 2 starts between 1 and 1.5
        // seconds. The two draws in each turn happen even without scatter, which gives every
        // repeat its own noise.
        const double start = layer.number("at", 0) + every * (turn + scatter * (1 + draw(dice)) / 2);
        // With climb=2, turn 2 is 4 half tones up, a factor of about 1.26. Scatter shifts this by
        // up to 3 either way.
        const double semitones = turn * layer.number("climb", 0) + 3 * scatter * draw(dice);
        Samples once = oscillator.render(samplesIn(layer.number("for", 0)), std::pow(2, semitones / 12), dice);
        softenEdges(once, layer.number("attack", 0));
        mixInto(mix, once, samplesIn(start), std::pow(10, -turn * layer.number("fade", 0) / 20));
    }
}

}  // namespace tools
