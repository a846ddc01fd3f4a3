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

    bool has(char32_t code) const;
    // The bitmap of a colour font's character.
    Image colourGlyph(char32_t code) const;

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

}  // namespace tools
