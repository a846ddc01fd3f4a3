#include "core/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace tools {

Typeface::Typeface(const std::string& file) {
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
        FT_Done_FreeType(_library);
        throw std::runtime_error(file + ": cannot be opened as a font");
    }
}

Typeface::~Typeface() {
    FT_Done_FreeType(_library);
}

bool Typeface::has(char32_t code) const {
    return FT_Get_Char_Index(_face, code) != 0;
}

Image Typeface::colourGlyph(char32_t code) const {
    if (FT_Select_Size(_face, 0) != 0 || FT_Load_Char(_face, code, FT_LOAD_COLOR) != 0 ||
        _face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::runtime_error("character " + std::to_string(code) + " has no colour bitmap");
    }
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height(); ++y) {
        const unsigned char* bgra = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < image.width(); ++x, bgra += 4) {
            image.at(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    }
    return image;
}

}  // namespace tools
