/*
 * Loads a bitmap font in two steps: `load` notes the style name and posts the work, and
 * `finishLoading` later reads the files and reports the result. Subclasses choose their files by
 * overriding `readFiles` with the shared helpers for picture and metrics. Once loaded, glyph
 * records come from a lookup in the metrics, and sprites are cut as regions of the font's texture.
 */
#include "vantor/text/FontLoader.h"

#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "vantor/display/Sprite.h"
#include "vantor/render/Context.h"

namespace vantor {

FontLoader::FontLoader(Context& context) : _context(&context) {}

void FontLoader::load(std::string_view style) {
    _name = style;
    // Posting lets a caller add its COMPLETE listener after this returns.
    _context->platform.loop->post(strongCall(this, &FontLoader::finishLoading));
}

const CharDescr* FontLoader::getChar(char16_t code) {
    const auto found = _metrics.chars.find(code);
    return found == _metrics.chars.end() ? nullptr : &found->second;
}

Ref<Sprite> FontLoader::getCharSprite(char16_t code) {
    return cutSprite(_texture, getChar(code));
}

void FontLoader::destroy() {
    if (_texture) _texture->dispose();
    _texture = nullptr;
    EventDispatcher::destroy();
}

void FontLoader::finishLoading() {
    // Set before the dispatch, so that listeners already find `loaded` true.
    _loaded = readFiles();
    if (_loaded) {
        dispatch(COMPLETE);
    } else {
        platform::logError("Cannot read font", _name);
    }
}

bool FontLoader::readFiles() {
    // Without a picture the metrics file is not even tried.
    if (!readPicture(true)) return false;
    const std::optional<std::string> text = readFile(".fnt");
    if (text) _metrics = FontMetrics::fromText(*text);
    return text.has_value();
}

bool FontLoader::readPicture(bool scaleEnabled) {
    const std::optional<platform::Bitmap> picture = platform::Bitmap::openPng(readFile(".png").value_or(""));
    if (picture) _texture = _context->renderer->createTexture(*picture, scaleEnabled);
    return picture.has_value();
}

bool FontLoader::readXmlMetrics() {
    std::optional<FontMetrics> metrics = FontMetrics::fromXml(readFile(".xml").value_or(""));
    // The metrics are replaced only on success; a failed read keeps the previous ones.
    if (metrics) _metrics = std::move(*metrics);
    return metrics.has_value();
}

std::optional<std::string> FontLoader::readFile(std::string_view extension) const {
    return _context->platform.files->read(platform::Folder::APPLICATION,
                                          platform::concat("images_mobile/fonts/", _name, extension));
}

Ref<Sprite> FontLoader::cutSprite(VantorTexture* texture, const CharDescr* glyph) {
    auto sprite = makeRef<Sprite>();
    if (texture && glyph) {
        const auto frame = makeRef<Frame>(texture);
        frame->setRegion({glyph->srcX, glyph->srcY, glyph->srcW, glyph->srcH});
        sprite->setTexture(frame);
    }
    return sprite;
}

}  // namespace vantor
