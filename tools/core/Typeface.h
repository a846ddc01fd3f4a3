#pragma once

#include "core/Image.h"

#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace tools {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/";

// A font file. One thread at a time may use it.
class Typeface {
public:
    explicit Typeface(const std::string& file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // A character's coverage, in the alpha of `mask`, whose top left corner lies at x, y from the pen.
    struct Shape {
        Image mask;
        int x = 0;
        int y = 0;
        int advance = 0;
    };

    bool has(char32_t code) const;
    // The character at `size` pixels to the em, fattened all round by `grow` pixels.
    Shape shape(char32_t code, int size, double grow) const;
    // The bitmap of a colour font's character.
    Image colourGlyph(char32_t code) const;

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

}  // namespace tools
