#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace vantor {

// One glyph, in pixels.
struct CharDescr {
    // Its region of the font's picture, which is also its drawn size.
    double srcX = 0;
    double srcY = 0;
    double srcW = 0;
    double srcH = 0;
    // From the pen, and from the top of the row.
    double xOff = 0;
    double yOff = 0;
    // As the file states them. Layout goes by step() instead.
    double xAdv = 0;
    int page = 0;
    int chnl = 0;
    // Where in the region the glyph's drawn shape begins, and how wide it is: the rest carries the glyph's bearings
    // and advance. A width of 0 means the whole region.
    double inkX = 0;
    double inkW = 0;

    // The pen stops one pixel past the glyph's right edge.
    double step() const { return xOff + srcW + 1; }
    double inkLeft() const { return inkW > 0 ? inkX : 0; }
    double inkRight() const { return inkW > 0 ? std::min(inkX + inkW, srcW) : srcW; }
};

// What a font's metrics file says. Layout needs only the line height and the glyphs.
struct FontMetrics {
    // The text format of the BMFont tool.
    static FontMetrics fromText(std::string_view text);
    // Nothing when the XML is malformed.
    static std::optional<FontMetrics> fromXml(std::string_view xml);

    int fontHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    int outlineThickness = 0;
    bool hasOutline = false;
    CharDescr defaultChar;
    std::unordered_map<char16_t, CharDescr> chars;
};

}  // namespace vantor
