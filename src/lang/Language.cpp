/*
 * Loads the numbered texts of a language and fills in their placeholders. The constructor reads
 * the whole file into a map, and every lookup goes to that map. Parameters are kept by id, so a
 * text can be asked for again later without them.
 */
#include "lang/Language.h"

#include "platform/Files.h"

namespace skv {

namespace {

constexpr std::string_view ENGLISH = "EN_EN";
constexpr std::string_view SEPARATOR = "#+#";
constexpr char PLACEHOLDER = '^';

std::string readTextFile(const platform::Files& files, std::string_view code) {
    for (const std::string_view choice : {code, ENGLISH}) {
        const std::string name = concat("lang/Lockit_", choice, ".lockit");
        if (auto bytes = files.read(platform::Folder::APPLICATION, name)) return std::move(*bytes);
        logError("Language: cannot read", name);
        // When English itself was asked for, there is nothing else to fall back on, so it is not
        // tried twice.
        if (choice == ENGLISH) break;
    }
    return {};
}

}  // namespace

Language::Language(const platform::Files& files, std::string_view code) : _languageId(code) {
    for (const std::string& line : platform::split(readTextFile(files, code), "\n")) {
        std::vector<std::string> halves = platform::split(line, SEPARATOR);
        // Blank lines and lines without exactly one separator are skipped. If an id occurs twice,
        // the later line wins.
        if (halves.size() != 2) continue;
        const std::optional<double> id = platform::parseNumber(halves[0]);
        if (id && *id >= 0) _texts[cut(*id)] = std::move(halves[1]);
    }
}

std::string Language::getText(int id) const {
    const auto found = _texts.find(id);
    if (found == _texts.end() || found->second.empty()) return concat("Error: Bad lockit id:", id);
    return found->second;
}

std::string Language::getText(int id, const Parameters& parameters) {
    _lastParameters[id] = parameters;
    return getTextWithLastParams(id);
}

std::string Language::getTextWithLastParams(int id) const {
    const auto remembered = _lastParameters.find(id);
    if (remembered == _lastParameters.end()) return getText(id);

    auto next = remembered->second.begin();
    std::string filled;
    for (const char character : getText(id)) {
        // Placeholders beyond the last parameter stay as they are: "^ of ^" with only "3" gives "3
        // of ^".
        if (character == PLACEHOLDER && next != remembered->second.end()) {
            filled += *next++;
        } else {
            filled += character;
        }
    }
    return filled;
}

}  // namespace skv
