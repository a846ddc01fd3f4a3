/*
 * Renders written notes to samples with FluidSynth. playScore gives each part a channel with its
 * instrument, and addStrokes turns the part's notes into timed beginnings and endings. The strokes
 * of all parts are then sorted into one timeline, and the synthesizer alternates between rendering
 * up to a stroke and receiving it. Each call has its own synthesizer, so scores can be rendered in
 * parallel once prepareScores has run.
 */
#include "sounds/Score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tools {

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Seconds rendered after the last stroke, during which the sound also fades to nothing.
constexpr double RING_OUT = 2;
// The share of its time for which a note is held, so that a repeated one is heard twice.
constexpr double HELD = 0.92;

struct Instrument {
    std::string_view name;
    int program;
    // Percussion sits in bank 128 of a sound font, which is why only the drums set this.
    int bank = 0;
};

// General MIDI programs, counted from 0.
constexpr Instrument INSTRUMENTS[] = {
    {"piano", 0},      {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10},  {"vibraphone", 11}, {"marimba", 12},
    {"accordion", 21}, {"guitar", 24},   {"bass", 32},        {"pizzicato", 45}, {"harp", 46},       {"trumpet", 56},
    {"bassoon", 70},   {"clarinet", 71}, {"flute", 73},       {"pad", 89},       {"kalimba", 108},   {"drums", 0, 128},
};

// A force of 0 ends the note.
struct Stroke {
    // The order of the members is the sorting order. With force right after time, endings come
    // before beginnings at the same moment, so a key struck again is not cut off by its previous
    // ending.
    std::size_t time;
    int force;
    int channel;
    int key;

    auto operator<=>(const Stroke&) const = default;
};

// "C4" is middle C; a "#" or "b" may follow the letter.
int parseKey(const RecipeLine& part, const std::string& note) {
    // The position in this text is the number of half tones above C: E is at 4, F at 5. So "Bb3"
    // becomes 11 - 1 + 12 * 4 = 58, and "C4" becomes 60.
    const std::size_t letter = std::string_view("C D EF G A B").find(note.front());
    if (letter == std::string_view::npos || note.size() < 2) part.fail(note + " is no note");
    const int shift = (note[1] == '#') - (note[1] == 'b');
    return static_cast<int>(letter) + shift + 12 * (1 + static_cast<int>(part.parse(note.substr(shift ? 2 : 1))));
}

void addStrokes(std::vector<Stroke>& strokes, const RecipeLine& part, int channel, double stepSeconds) {
    part.allowOnly("at force bar times");
    // "at" is in seconds, while note lengths count in steps.
    const auto timeOf = [&](double step) { return samplesIn(part.number("at", 0) + step * stepSeconds); };
    const int force = static_cast<int>(part.number("force", 80));
    // Runs on through bars and repeats, so each repeat starts where the last one ended.
    double step = 0;
    for (int turn = 0; turn < part.number("times", 1); ++turn) {
        for (const std::string& bar : split(part.notes, '|')) {
            const double barStart = step;
            for (const std::string& word : split(bar, ' ')) {
                const std::vector<std::string> halves = split(word, ':');
                // The length belongs to the whole chord: "C4+E4:2" holds both keys for two steps.
                // At 0.1 seconds a step they end at 0.184, and the next word starts at 0.2. A "-"
                // adds no strokes but still takes its time.
                const double length = halves.size() > 1 ? part.parse(halves[1]) : 1;
                for (const std::string& note : split(halves.at(0), '+')) {
                    if (note == "-") continue;
                    strokes.push_back({timeOf(step), force, channel, parseKey(part, note)});
                    strokes.push_back({timeOf(step + length * HELD), 0, channel, parseKey(part, note)});
                }
                step += length;
            }
            // With bar=4, "C4:2 E4 G4" adds up to 2 + 1 + 1 and passes. The check catches a slip
            // in one bar before it shifts all that follow.
            if (part.has("bar") && step - barStart != part.number("bar", 0))
                part.fail("this bar does not add up: " + bar);
        }
    }
}

}  // namespace

void prepareScores() {
    // With no driver registered, FluidSynth leaves the machine's sound devices alone.
    const char* drivers[] = {nullptr};
    fluid_audio_driver_register(drivers);
    // The first synthesizer fills FluidSynth's shared tables, and one made at the same time on another thread would
    // play from half-filled ones: make it here, before the scores are rendered side by side.
    fluid_settings_t* settings = new_fluid_settings();
    delete_fluid_synth(new_fluid_synth(settings));
    delete_fluid_settings(settings);
}

Samples playScore(const std::vector<RecipeLine>& parts, double stepSeconds) {
    if (parts.empty()) return {};
    // Declared before the synthesizer, so that it is destroyed after it. The values below must be
    // set first too, as the synthesizer reads them when it is made.
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setnum(settings.get(), "synth.gain", 1.5);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), SOUND_FONT, 0);
    if (font == FLUID_FAILED) parts.front().fail(std::string("cannot read ") + SOUND_FONT);

    std::vector<Stroke> strokes;
    for (int channel = 0; const RecipeLine& part : parts) {
        const Instrument* instrument = std::ranges::find(INSTRUMENTS, part.word, &Instrument::name);
        if (instrument == std::end(INSTRUMENTS)) part.fail("there is no wave or instrument " + part.word);
        // Each part takes a channel of its own, even when two share an instrument. The call fails
        // once the synthesizer has no channel left.
        if (fluid_synth_program_select(synth.get(), channel, font, instrument->bank, instrument->program) != FLUID_OK) {
            part.fail("too many instruments");
        }
        addStrokes(strokes, part, channel++, stepSeconds);
    }
    if (strokes.empty()) parts.front().fail("there are no notes");
    std::ranges::sort(strokes);

    Samples left(strokes.back().time + samplesIn(RING_OUT));
    Samples right(left.size());
    std::size_t done = 0;
    // Time may only move forward here, which the sorting ensures. Strokes at the same moment
    // render nothing between them.
    const auto renderUpTo = [&](std::size_t time) {
        fluid_synth_write_float(synth.get(), static_cast<int>(time - done), &left[done], 0, 1, &right[done], 0, 1);
        done = time;
    };
    for (const Stroke& stroke : strokes) {
        renderUpTo(stroke.time);
        // In MIDI a note-on with force 0 is a note-off, so one call serves both kinds of stroke.
        fluid_synth_noteon(synth.get(), stroke.channel, stroke.key, stroke.force);
    }
    renderUpTo(left.size());

    const auto ringOut = static_cast<float>(samplesIn(RING_OUT));
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Folds both sides into one. The factor stays 1 until the last two seconds, then falls in
        // a straight line, reaching 0.5 one second before the end.
        left[i] = (left[i] + right[i]) * std::min(1.0F, static_cast<float>(left.size() - i) / ringOut);
    }
    return left;
}

}  // namespace tools
