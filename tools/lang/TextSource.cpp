/*
 * Reads one language's file into a map from id to text, which keeps the ids in ascending order.
 * The first bad line ends the read with an exception that gives the path and line number.
 */
#include "lang/TextSource.h"

#include <charconv>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

// The game's files have a line for every id up to the highest.
constexpr int HIGHEST_ID = 99'999;

int parseId(const std::string& cell) {
    int id = 0;
    // Zero stands for a bad id. The test on end refuses "12a", and a number too large for int sets
    // error. A negative id gets through here but fails the caller's test for id > 0.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
    return error == std::errc() && end == cell.data() + cell.size() && id <= HIGHEST_ID ? id : 0;
}

}  // namespace

Path textSourcePath(const Build& build, std::string_view code) {
    return build.content / "lang" / (std::string(code) + ".tsv");
}

SourceTexts readTexts(const Build& build, std::string_view code) {
    const Path path = textSourcePath(build, code);
    const bool named = code == ENGLISH;
    SourceTexts texts;
    std::set<std::string> names;
    std::istringstream lines(readFile(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before comment lines are skipped, so the number matches the line in the file.
        const std::string place = path.string() + ":" + std::to_string(++number);
        const auto require = [&](bool sound, const std::string& fault) {
            if (!sound) throw std::runtime_error(place + ": " + fault);
        };
        const std::vector<std::string> cells = split(line, '\t');
        if (cells.empty() || line.starts_with('#')) continue;

        require(cells.size() == (named ? 3 : 2),
                named ? "expected an id, a name and a text, separated by tabs" : "expected an id, a tab and a text");
        const int id = parseId(cells[0]);
        require(id > 0, "bad id " + cells[0]);
        // The Lockit lines use #+# to part the id from the text.
        require(cells.back().find("#+#") == std::string::npos, "a text cannot hold #+#");
        // The insert runs for English only, since the test stops early for other languages.
        require(!named || names.insert(cells[1]).second, "the name " + cells[1] + " is used twice");
        require(texts.emplace(id, SourceText{named ? cells[1] : "", cells.back(), place}).second,
                "id " + cells[0] + " is used twice");
    }
    return texts;
}

}  // namespace tools
