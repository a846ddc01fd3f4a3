/*
 * Turns every recipe into a WAV file. buildSounds first reads all recipes, so a malformed line or
 * a repeated name stops the step before anything is written, then renders them in parallel. render
 * mixes the layers and finishes the result in a fixed order.
 */
#include "sounds/SoundStep.h"

#include "sounds/Score.h"
#include "sounds/Signal.h"
#include "sounds/Synth.h"

#include <set>

namespace tools {

namespace {

// Part of the cache key: raise it when the same recipe should sound different.
constexpr const char* RENDERER_VERSION = "sound 2\n";
constexpr double USUAL_LEVEL = -22;
constexpr double USUAL_STEP = 0.1;

Samples render(const Recipe& recipe) {
    const RecipeLine& heading = recipe.heading;
    heading.allowOnly("level loop room step");
    const double loopSeconds = heading.number("loop", 0);

    Samples mix;
    // Score parts are collected rather than played one by one, because they share a synthesizer
    // and a timeline.
    std::vector<RecipeLine> parts;
    for (const RecipeLine& layer : recipe.layers) {
        isWave(layer) ? addWave(mix, layer, loopSeconds) : parts.push_back(layer);
    }
    mixInto(mix, playScore(parts, heading.number("step", USUAL_STEP)), 0);
    if (heading.has("room")) addRoom(mix, heading.number("room", 0));
    // The order matters from here: the room's tail must exist before it is folded into the loop,
    // and folding changes the loudness. Trimming compares with a fixed threshold, so it needs the
    // final level. A loop is not trimmed, as it must keep its exact length.
    if (loopSeconds > 0) wrapAround(mix, samplesIn(loopSeconds));
    setLoudness(mix, heading.number("level", USUAL_LEVEL));
    if (loopSeconds <= 0) trimEnd(mix);
    if (mix.empty()) heading.fail("this sound is silent");
    return mix;
}

}  // namespace

void buildSounds(const Build& build) {
    std::vector<Recipe> recipes;
    std::set<std::string> keys;
    for (const Path& file : listFiles(build.content / "audio", ".txt")) {
        for (Recipe& recipe : readRecipes(file)) {
            if (!keys.insert(recipe.heading.word).second) recipe.heading.fail("there is another sound of this name");
            recipes.push_back(std::move(recipe));
        }
    }
    prepareScores();
    parallelFor(recipes.size(), [&](std::size_t i) {
        const Recipe& recipe = recipes[i];
        writeFile(build.assets / "sounds_mobile_wav" / (recipe.heading.word + ".wav"),
                  build.cached(RENDERER_VERSION + recipe.source, [&] { return toWav(render(recipe)); }));
    });
}

}  // namespace tools
