#include "vantor/text/FontManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "vantor/Lists.h"
#include "vantor/render/Context.h"
#include "vantor/text/CustomFont.h"

namespace vantor {

namespace {

// A language that the bitmap fonts cannot write.
struct Script {
    std::string_view language;
    const char* face;
    // The characters worth a shared sheet.
    std::u16string_view sheet = {};
    int overlap = 0;
};

constexpr std::u16string_view CYRILLIC_AND_NUMBERS =
    u" ЙЦУКЕНГШЩЗХФЫВАПРОЛДЖЭЯЧСМИТЬБЮёйцукенгшщзхъфывапролджэячсмитьбю0123456789!#$%&'()*+,-./:;<=>?@[]^_`{|}~VIP";

constexpr Script SCRIPTS[] = {
    {"RU_RU", "fonts/cyrillic.ttf", CYRILLIC_AND_NUMBERS, 4},
    {"JA_JA", "fonts/japanese.otf"},
    {"ZH_ZH", "fonts/chinese.ttc"},
    {"KO_KO", "fonts/korean.ttf"},
};
constexpr const char* LATIN_FACE = "fonts/latin.otf";

const Script* scriptOf(std::string_view language) {
    const auto* found = std::ranges::find(SCRIPTS, language, &Script::language);
    return found == std::end(SCRIPTS) ? nullptr : found;
}

}  // namespace

FontManager::FontManager(Context& context) : _context(&context) {}

void FontManager::setTextStyles(std::string_view json) {
    _textStyles = parseTextStyles(json);
    if (std::exchange(_changeOnHold, false)) change();
}

Ref<FontLoader> FontManager::getFont(std::string_view style, FontFormat format) {
    const bool custom = contains(_customLanguages, _language);
    Ref<FontLoader>& font = _fonts[{std::string(style), custom ? _language : ""}];
    if (!font) {
        font = custom ? makeCustomFont(style) : makeFileFont(format);
        font->load(style);
    }
    return font;
}

void FontManager::change() {
    if (!_textStyles) {
        _changeOnHold = true;
        return;
    }
    // The fields add fonts as they hear of the change.
    const auto fonts = _fonts;
    for (const auto& [key, font] : fonts) font->change();
}

int FontManager::glyphOverlap() const {
    const Script* script = scriptOf(_language);
    return script ? script->overlap : 0;
}

Ref<FontLoader> FontManager::makeFileFont(FontFormat format) const {
    if (format == FontFormat::TXT_FORMAT) return makeRef<FontLoader>(*_context);
    if (format == FontFormat::DIST_XML_FORMAT && !scriptOf(_language)) {
        return makeRef<DistributedXmlFontLoader>(*_context);
    }
    return makeRef<XmlFontLoader>(*_context);
}

Ref<FontLoader> FontManager::makeCustomFont(std::string_view style) const {
    platform::TextStyle look;
    if (_textStyles && _textStyles->contains(style)) {
        look = _textStyles->find(style)->second;
    } else {
        platform::logError("No text style", style);
    }

    // The other faces stand in for what the language's own lacks, as in a friend's name.
    const Script* script = scriptOf(_language);
    if (script) look.faces.emplace_back(script->face);
    look.faces.emplace_back(LATIN_FACE);
    for (const Script& other : SCRIPTS) look.faces.emplace_back(other.face);
    // Makes up for the pixel that layout adds to each glyph and for the overlap that it takes off.
    look.tracking = glyphOverlap() - 1;

    const auto font = makeRef<CustomFont>(*_context, look);
    if (script) font->setCharSet(script->sheet);
    return font;
}

}  // namespace vantor
