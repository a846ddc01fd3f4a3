/*
 * Turns two metrics formats, rows of text and XML, into the same `FontMetrics`. Both paths hand
 * `addGlyph` a lookup from key to integer, `MetricsLine` for a row and the lambda of
 * `attributesOf` for a node, so glyph records are built in one place. In both, an absent key reads
 * as 0.
 */
#include "vantor/text/FontMetrics.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <pugixml.hpp>

#include "platform/Text.h"
#include "vantor/Numbers.h"

namespace vantor {

namespace {

constexpr int DEFAULT_CHAR_ID = -1;
constexpr int XML_DEFAULT_HEIGHT = 32;

// Each channel bit of the file picks one byte of a pixel.
int channelMask(int bits) {
    // Only single bits match: 2 gives 256, while a combination such as 15 gives 0.
    switch (bits) {
        case 1: return 1 << 16;
        case 2: return 1 << 8;
        case 4: return 1;
        case 8: return 1 << 24;
        default: return 0;
    }
}

template <class Fields>
void addGlyph(FontMetrics& metrics, const Fields& field) {
    const auto pixels = [&](const char* key) { return static_cast<double>(field(key)); };
    // The values follow the field order of `CharDescr`. The bare 0 is inkX, so a stated ink width
    // counts from the region's left edge.
    const CharDescr glyph{
        pixels("x"),       pixels("y"),        pixels("width"), pixels("height"),           pixels("xoffset"),
        pixels("yoffset"), pixels("xadvance"), field("page"),   channelMask(field("chnl")), 0,
        pixels("inkwidth")};
    const int id = field("id");
    if (id == DEFAULT_CHAR_ID) metrics.defaultChar = glyph;
    // The range check keeps the cast from wrapping: 65601 would otherwise overwrite 65, the letter
    // A. When an id repeats, the last record wins.
    if (id >= 0 && id <= std::numeric_limits<char16_t>::max()) metrics.chars[static_cast<char16_t>(id)] = glyph;
}

// A line of the text format: a kind, then key=value pairs.
class MetricsLine {
public:
    // The kind and the keys are views into `line`, so the row must outlive this object. Reading
    // stops at the first token that no "=" follows.
    explicit MetricsLine(std::string_view line) : _rest(line), _kind(token()) {
        for (std::string_view key = token(); skipSpace(), _rest.starts_with('='); key = token()) {
            _rest.remove_prefix(1);
            _values[key] = leadingInteger(token());
        }
    }

    std::string_view kind() const { return _kind; }
    int operator()(std::string_view key) const { return _values.contains(key) ? _values.at(key) : 0; }

private:
    static int leadingInteger(std::string_view text) {
        // `from_chars` rejects a plus sign, hence its removal. Text that is no number, or one too
        // large for an int, leaves 0; "12,3" gives 12.
        if (text.starts_with('+')) text.remove_prefix(1);
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    // The search yields npos when only blanks are left, and `min` turns that into the whole rest.
    void skipSpace() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r"), _rest.size())); }

    std::string_view token() {
        skipSpace();
        const bool quoted = _rest.starts_with('"');
        // A quoted token runs through its closing quote, so blanks and "=" inside it do not split
        // it.
        std::size_t end = quoted ? _rest.find('"', 1) : _rest.find_first_of(" \t\r=");
        if (quoted && end != std::string_view::npos) ++end;
        const std::string_view found = _rest.substr(0, end);
        _rest.remove_prefix(found.size());
        return found;
    }

    // Must stay declared before `_kind`, whose initializer already consumes the first token from
    // it.
    std::string_view _rest;
    std::string_view _kind;
    std::map<std::string_view, int> _values;
};

auto attributesOf(pugi::xml_node node) {
    return [node](const char* key) { return cut(platform::parseNumber(node.attribute(key).value()).value_or(0)); };
}

}  // namespace

FontMetrics FontMetrics::fromText(std::string_view text) {
    FontMetrics metrics;
    for (const std::string& row : platform::split(text, "\n")) {
        const MetricsLine line(row);
        if (line.kind() == "info") {
            metrics.outlineThickness = line("outline");
        } else if (line.kind() == "common") {
            metrics.fontHeight = line("lineHeight");
            metrics.base = line("base");
            metrics.scaleW = line("scaleW");
            metrics.scaleH = line("scaleH");
            // Uses the thickness from the "info" row, which therefore has to come before "common".
            metrics.hasOutline = line("packed") > 0 && metrics.outlineThickness != 0;
        } else if (line.kind() == "char") {
            addGlyph(metrics, line);
        }
    }
    return metrics;
}

std::optional<FontMetrics> FontMetrics::fromXml(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_latin1)) return std::nullopt;
    const pugi::xml_node root = document.document_element();
    const auto common = attributesOf(root.child("common"));

    FontMetrics metrics;
    // A missing or zero font_height gives 32.
    metrics.fontHeight = common("font_height") != 0 ? common("font_height") : XML_DEFAULT_HEIGHT;
    metrics.base = XML_DEFAULT_HEIGHT;
    metrics.scaleW = common("scaleW");
    metrics.scaleH = common("scaleH");
    for (const pugi::xml_node chars : root.children("chars")) {
        for (const pugi::xml_node glyph : chars.children("char")) addGlyph(metrics, attributesOf(glyph));
    }
    return metrics;
}

}  // namespace vantor
