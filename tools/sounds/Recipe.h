#pragma once

#include "core/Build.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tools {

constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

inline std::size_t samplesIn(double seconds) {
    return seconds > 0 ? static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE)) : 0;
}

// Values spread evenly over a layer's time, written "200>800>400".
struct Curve {
    std::vector<double> points;

    // `progress` runs from 0 to 1.
    double at(double progress) const;
};

// A line of a recipe: a word, then settings such as "hz=440>220", then for a score a colon and the notes.
struct RecipeLine {
    std::string place;
    std::string word;
    std::map<std::string, std::string> settings;
    std::string notes;

    bool has(const std::string& name) const { return settings.contains(name); }
    Curve curve(const std::string& name, double fallback) const;
    double number(const std::string& name, double fallback) const { return curve(name, fallback).points.front(); }
    // Fails on any setting that is not among these names, which are separated by blanks.
    void allowOnly(std::string_view names) const;
    double parse(const std::string& number) const;
    [[noreturn]] void fail(const std::string& fault) const;
};

// One sound. The word of its heading is the sound's key.
struct Recipe {
    RecipeLine heading;
    std::vector<RecipeLine> layers;
    std::string source;
};

std::vector<Recipe> readRecipes(const Path& file);

}  // namespace tools
