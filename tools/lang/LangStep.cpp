/*
 * Turns the tab-separated texts of each language into one Lockit file for each entry in LANGUAGES.
 * English is read first: the other languages are checked against it, and it fills in for those
 * with no source. Faults in content gather in one Faults, while readTexts throws at the first
 * malformed line. No file is written until throwIfAny has passed. The character check reads the
 * bitmap fonts under the assets folder, so those must be built before this runs.
 */
#include "lang/LangStep.h"

#include "core/Faults.h"
#include "core/Typeface.h"
#include "lang/TextSource.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tools {

namespace {

struct Language {
    std::string_view code;
    // The face in fonts/ that draws it at run time; none for the bitmap fonts.
    std::string_view face = {};
};

constexpr Language LANGUAGES[] = {
    {ENGLISH},
    {"DE_DE"},
    {"ES_ES"},
    {"FR_FR"},
    {"IT_IT"},
    {"PL_PL"},
    {"PT_BR"},
    {"PT_PT"},
    {"RU_RU", "cyrillic.ttf"},
    {"JA_JA", "japanese.otf"},
    {"KO_KO", "korean.ttf"},
    {"ZH_ZH", "chinese.ttc"},
};

using HasGlyph = std::function<bool(char32_t)>;

// Any text may be shown in any style, so a character counts only if every style has it.
HasGlyph bitmapGlyphs(const Build& build) {
    // With no style files the map stays empty, and the test below then refuses every character.
    const std::vector<Path> styles = listFiles(build.assets / "images_mobile/fonts", ".xml");
    std::map<char32_t, std::size_t> stylesWith;
    for (const Path& style : styles) {
        pugi::xml_document font;
        font.load_file(style.c_str());
        for (const pugi::xml_node glyph : font.document_element().child("chars")) {
            ++stylesWith[glyph.attribute("id").as_uint()];
        }
    }
    // With three styles, a character counted twice is refused. The contains test comes first
    // because at throws for a missing key.
    return [stylesWith, all = styles.size()](char32_t code) {
        return stylesWith.contains(code) && stylesWith.at(code) == all;
    };
}

HasGlyph faceGlyphs(const Build& build, std::string_view file) {
    // std::function needs a callable that can be copied, so the copies share one loaded face.
    return
        [face = std::make_shared<Typeface>(build.assets / "fonts" / file)](char32_t code) { return face->has(code); };
}

void checkGlyphs(const SourceTexts& texts, const HasGlyph& hasGlyph, Faults& faults) {
    for (const auto& [id, source] : texts) {
        const std::u32string characters = decodeUtf8(source.text);
        // Stops at the first lacking character, so a text gives at most one fault however many it
        // has. The cref spares a copy of the function and the map it may hold.
        const auto lacking = std::ranges::find_if_not(characters, std::cref(hasGlyph));
        if (lacking == characters.end()) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*lacking));
        faults.add(source.place,
                   "text " + std::to_string(id) + " has the character " + code + ", which its font lacks");
    }
}

void checkTranslation(const SourceTexts& texts, const SourceTexts& english, const Path& file, Faults& faults) {
    // A missing text has no line of its own, so the fault names the file.
    for (const auto& [id, model] : english) {
        if (!texts.contains(id)) faults.add(file, "text " + std::to_string(id) + " (" + model.name + ") is missing");
    }
    for (const auto& [id, source] : texts) {
        const auto model = english.find(id);
        if (model == english.end()) {
            // Only the number of ^ is compared, not where they stand: two in English and one in
            // the translation is a fault.
            faults.add(source.place, "there is no English text " + std::to_string(id));
        } else if (std::ranges::count(source.text, '^') != std::ranges::count(model->second.text, '^')) {
            faults.add(source.place, "text " + std::to_string(id) + " differs from the English in its number of ^");
        }
    }
}

// Ids rise by one from line to line, so the unused ones get an empty text.
std::string lockit(const SourceTexts& texts) {
    std::string file;
    // Numbering starts at the lowest id, not at zero. Ids 3 and 5 give a line for 3, an empty one
    // for 4 and a line for 5. This relies on the map running in ascending order.
    int next = texts.empty() ? 0 : texts.begin()->first;
    for (const auto& [id, source] : texts) {
        for (; next <= id; ++next) file += std::to_string(next) + "#+#" + (next == id ? source.text : "") + "\n";
    }
    return file;
}

}  // namespace

void buildLang(const Build& build) {
    Faults faults;
    for (const Path& file : listFiles(build.content / "lang", ".tsv")) {
        // The main loop goes through LANGUAGES only, so a misnamed file would otherwise be passed
        // over in silence.
        if (std::ranges::count(LANGUAGES, file.stem().string(), &Language::code) == 0) {
            faults.add(file, "the game has no such language");
        }
    }

    const SourceTexts english = readTexts(build, ENGLISH);
    const HasGlyph latin = bitmapGlyphs(build);
    std::map<std::string, std::string> files;
    for (const Language& language : LANGUAGES) {
        const Path source = textSourcePath(build, language.code);
        const bool translated = std::filesystem::exists(source);
        const SourceTexts texts = translated ? readTexts(build, language.code) : english;
        if (translated) {
            checkTranslation(texts, english, source, faults);
            checkGlyphs(texts, language.face.empty() ? latin : faceGlyphs(build, language.face), faults);
        }
        files["Lockit_" + std::string(language.code) + ".lockit"] = lockit(texts);
    }
    faults.throwIfAny();
    for (const auto& [name, bytes] : files) writeFile(build.assets / "lang" / name, bytes);
}

}  // namespace tools
