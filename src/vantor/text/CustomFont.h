#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Glyphs.h"
#include "vantor/text/FontLoader.h"

namespace vantor {

// A font whose glyphs are drawn at run time, each the first time it is asked for. It is usable as soon as `load`
// returns, and sends no COMPLETE.
class CustomFont : public FontLoader {
public:
    CustomFont(Context& context, platform::TextStyle style);

    // The characters that `load` draws on one shared sheet, so that they batch. Any other gets a texture of its own.
    void setCharSet(std::u16string_view characters) { _charSet = characters; }

    void load(std::string_view style) override;
    // Never null.
    const CharDescr* getChar(char16_t code) override { return &glyph(code).record; }
    bool hasGlyph(char16_t code) override { return glyph(code).shows; }
    Ref<Sprite> getCharSprite(char16_t code) override;

private:
    struct Glyph {
        CharDescr record;
        platform::Bitmap picture;
        bool shows = false;
        Ref<VantorTexture> texture;
    };

    Glyph& glyph(char16_t code);
    void generateSheat();

    platform::TextStyle _style;
    std::u16string _charSet;
    std::unordered_map<char16_t, Glyph> _glyphs;
};

}  // namespace vantor
