/*
 * Parses the text files that describe sounds into recipes, each a heading with its layers.
 * readRecipes sorts lines by their indent and first character, and parseLine splits each into a
 * word, settings and notes. Settings stay text until a renderer asks for them through curve or
 * number, so a bad number fails only then, with the file and line kept in place.
 */
#include "sounds/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

RecipeLine parseLine(const std::string& text, const std::string& place) {
    // The blank before the colon matters, since notes contain colons of their own, as in "C4:2".
    // Without " :" both cuts fall at the end of the text and the notes stay empty.
    const std::size_t colon = std::min(text.find(" :"), text.size());
    const std::vector<std::string> words = split(text.substr(0, colon), ' ');
    RecipeLine line{place, words.empty() ? "" : words.front(), {}, text.substr(std::min(colon + 2, text.size()))};
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::vector<std::string> halves = split(words[i], '=');
        if (halves.size() != 2) line.fail("expected name=value, not " + words[i]);
        line.settings[halves[0]] = halves[1];
    }
    return line;
}

}  // namespace

double Curve::at(double progress) const {
    // Needs at least one point, which RecipeLine::curve guarantees. For 200>800>400, a progress of
    // 0.75 gives place 1.5 and so 600; at 1 the next point is held to the last one.
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - std::floor(place));
}

Curve RecipeLine::curve(const std::string& name, double fallback) const {
    Curve values;
    if (has(name)) {
        for (const std::string& point : split(settings.at(name), '>')) values.points.push_back(parse(point));
    }
    if (values.points.empty()) values.points.push_back(fallback);
    return values;
}

void RecipeLine::allowOnly(std::string_view names) const {
    const std::vector<std::string> allowed = split(names, ' ');
    for (const auto& [name, value] : settings) {
        if (std::ranges::count(allowed, name) == 0) fail("there is no setting " + name + " here");
    }
}

double RecipeLine::parse(const std::string& number) const {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up, so "2s" fails instead of passing as 2.
    if (error != std::errc() || end != number.data() + number.size()) fail(number + " is no number");
    return value;
}

void RecipeLine::fail(const std::string& fault) const {
    throw std::runtime_error(place + ": " + fault);
}

std::vector<Recipe> readRecipes(const Path& file) {
    std::vector<Recipe> recipes;
    std::istringstream lines(readFile(file));
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        const std::string place = file.string() + ":" + std::to_string(++number);
        const std::size_t indent = text.find_first_not_of(' ');
        if (indent == text.npos || text[indent] == '#') continue;

        // An indented line starting with a bar continues the notes of the layer above. Its bar
        // sign is kept, because the score splits on it.
        const bool moreNotes = text[indent] == '|';
        if (indent == 0) {
            recipes.push_back({parseLine(text, place), {}, {}});
        } else if (recipes.empty() || (moreNotes && recipes.back().layers.empty())) {
            throw std::runtime_error(place + ": this line belongs to nothing");
        } else if (moreNotes) {
            recipes.back().layers.back().notes += text;
        } else {
            recipes.back().layers.push_back(parseLine(text, place));
        }
        // Skipped lines never get here, so editing remarks or blank lines leaves the source, and
        // the cache key made from it, unchanged.
        recipes.back().source += text + "\n";
    }
    return recipes;
}

}  // namespace tools
