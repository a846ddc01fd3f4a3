/*
 * Offers characters drawn with FreeType as bitmaps, choosing among a style's fonts and keeping the
 * opened ones.
 */
#pragma once

#include <map>
#include <string>

#include "platform/Glyphs.h"

// Declared by hand, so that users of this header need not include FreeType.
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

class Files;

class FreeTypeGlyphs final : public Glyphs {
public:
    explicit FreeTypeGlyphs(const Files& files);
    ~FreeTypeGlyphs() override;
    // A copy would shut the same library down twice.
    FreeTypeGlyphs(const FreeTypeGlyphs&) = delete;
    FreeTypeGlyphs& operator=(const FreeTypeGlyphs&) = delete;

    bool canDraw(const TextStyle& style, char16_t code) override { return faceFor(style, code); }
    Bitmap draw(const TextStyle& style, char16_t code) override;

private:
    FT_FaceRec_* faceFor(const TextStyle& style, char16_t code);
    FT_FaceRec_* open(const std::string& name);

    const Files& _files;
    FT_LibraryRec_* _library = nullptr;
    // The library owns them. Null for a file that could not be opened.
    std::map<std::string, FT_FaceRec_*> _faces;
};

}  // namespace platform
