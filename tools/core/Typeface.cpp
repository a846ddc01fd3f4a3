/*
 * Opens a font file with FreeType and renders single characters into Images. Outline characters
 * come out as a coverage mask with a position relative to the pen, optionally fattened by a
 * stroker; colour characters come out as finished bitmaps. The const methods still change the size
 * and glyph slot inside the face, so each sets the size it needs before loading.
 */
#include "core/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <cmath>
#include <stdexcept>

namespace tools {

Typeface::Typeface(const std::string& file) {
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(_library);
        throw std::runtime_error(file + ": cannot be opened as a font");
    }
}

Typeface::~Typeface() {
    // This also discards the face, which belongs to the library.
    FT_Done_FreeType(_library);
}

bool Typeface::has(char32_t code) const {
    return FT_Get_Char_Index(_face, code) != 0;
}

Typeface::Shape Typeface::shape(char32_t code, int size, double grow) const {
    constexpr double UNITS_PER_PIXEL = 64;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(size)) != 0 ||
        FT_Load_Char(_face, code, FT_LOAD_TARGET_LIGHT) != 0 || FT_Get_Glyph(_face->glyph, &glyph) != 0) {
        throw std::runtime_error("character " + std::to_string(code) + " cannot be drawn");
    }
    if (FT_Stroker stroker = nullptr; grow > 0 && FT_Stroker_New(_library, &stroker) == 0) {
        // FreeType counts in 1/64 pixel here, so a grow of 1.5 is passed as 96.
        FT_Stroker_Set(stroker, std::lround(grow * UNITS_PER_PIXEL), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The 0 asks for the outer border, and the 1 frees the unstroked glyph that this one
        // replaces.
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
    Shape result;
    // Taken from the face's slot, which the stroker does not touch, so a fattened shape has the
    // same advance as the plain one.
    result.advance = static_cast<int>(std::lround(static_cast<double>(_face->glyph->advance.x) / UNITS_PER_PIXEL));
    // The last argument frees the outline once the bitmap replaces it, leaving one glyph to
    // release below. If rendering fails, the mask stays empty and the advance still holds.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result.mask = Image(static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows));
        result.x = drawn.left;
        // FreeType measures top upwards from the baseline, while y here grows downwards: a top of
        // 20 becomes -20.
        result.y = -drawn.top;
        for (int y = 0; y < result.mask.height(); ++y) {
            for (int x = 0; x < result.mask.width(); ++x) {
                result.mask.at(x, y).a = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
            }
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

Image Typeface::colourGlyph(char32_t code) const {
    // Selects the first of the font's fixed bitmap sizes; a font without any fails here.
    if (FT_Select_Size(_face, 0) != 0 || FT_Load_Char(_face, code, FT_LOAD_COLOR) != 0 ||
        _face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::runtime_error("character " + std::to_string(code) + " has no colour bitmap");
    }
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height(); ++y) {
        const unsigned char* bgra = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < image.width(); ++x, bgra += 4) {
            // FreeType's BGRA is already premultiplied, as Pixel is, so only the order of channels
            // changes.
            image.at(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    }
    return image;
}

}  // namespace tools
