#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vantor/events/EventDispatcher.h"
#include "vantor/text/FontMetrics.h"

namespace vantor {

class Context;
class Sprite;
class VantorTexture;

// The font of one text style, read from a picture and a text metrics file. It sends COMPLETE on a later turn of the
// loop, or never if its files are unreadable.
class FontLoader : public EventDispatcher {
public:
    // Asks the text fields that use the font to lay out again.
    static constexpr EventType CHANGE = "change";
    // The font has become usable.
    static constexpr EventType COMPLETE = "complete";

    explicit FontLoader(Context& context);

    virtual void load(std::string_view style);
    bool loaded() const { return _loaded; }
    // The distance between rows.
    int fontHeight() const { return _metrics.fontHeight; }

    // Null when the font has no record of the character.
    virtual const CharDescr* getChar(char16_t code);
    // Whether the character would show.
    virtual bool hasGlyph(char16_t code) { return getChar(code); }
    // A new sprite, which is empty when the font has no picture of the character.
    virtual Ref<Sprite> getCharSprite(char16_t code);

    void change() { dispatch(CHANGE); }
    void destroy() override;

protected:
    // Answers whether the font has become usable.
    virtual bool readFiles();
    bool readPicture(bool scaleEnabled);
    bool readXmlMetrics();
    static Ref<Sprite> cutSprite(VantorTexture* texture, const CharDescr* glyph);

    Ref<Context> _context;
    FontMetrics _metrics;
    Ref<VantorTexture> _texture;
    bool _loaded = false;

private:
    void finishLoading();
    std::optional<std::string> readFile(std::string_view extension) const;

    std::string _name;
};

// A font with XML metrics, whose picture is never scaled down.
class XmlFontLoader : public FontLoader {
public:
    using FontLoader::FontLoader;

private:
    bool readFiles() override { return readPicture(false) && readXmlMetrics(); }
};

// A font that has only metrics, its glyphs being in the game's atlases.
class DistributedXmlFontLoader : public FontLoader {
public:
    using FontLoader::FontLoader;

private:
    bool readFiles() override { return readXmlMetrics(); }
};

}  // namespace vantor
