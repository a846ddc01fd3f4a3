/*
 * Draws glyphs through the platform on first request and caches each with its picture, record and
 * texture. Metrics, sprites and the shared sheet all reach that cache through `glyph`. Loading
 * takes the row height from a drawn digit, then packs the character set, if there is one, onto one
 * sheet. A glyph without a place there gets its own texture when a sprite of it is first wanted.
 */
#include "vantor/text/CustomFont.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "vantor/display/Sprite.h"
#include "vantor/render/Context.h"
#include "vantor/text/MaxRectPacker.h"

namespace vantor {

namespace {

constexpr int SHEET_SIZE = 512;
// Left clear to the right of and below each glyph, so that sampling never picks up a neighbour.
constexpr int GUTTER = 1;

// The columns of the picture that its drawn shape takes.
void inkOf(const platform::Bitmap& picture, CharDescr& record) {
    std::optional<int> first;
    int last = 0;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.at(x, y).a == 0) continue;
            if (!first) first = x;
            last = x;
            break;
        }
    }
    // With no drawn pixel the record keeps inkW at 0, which stands for the whole region. Drawn
    // columns 2 to 5 give inkX 2 and inkW 4.
    if (!first) return;
    record.inkX = *first;
    record.inkW = last + 1 - *first;
}

}  // namespace

CustomFont::CustomFont(Context& context, platform::TextStyle style) : FontLoader(context), _style(std::move(style)) {}

void CustomFont::load(std::string_view) {
    _metrics.fontHeight = glyph(u'1').picture.height();
    _loaded = true;
    if (!_charSet.empty()) generateSheat();
}

Ref<Sprite> CustomFont::getCharSprite(char16_t code) {
    Glyph& wanted = glyph(code);
    if (!wanted.texture) {
        // A glyph off the sheet still has srcX and srcY at 0, which matches drawing it in the
        // corner here.
        platform::Bitmap own(wanted.picture.width() + GUTTER, wanted.picture.height() + GUTTER);
        own.draw(wanted.picture, 0, 0);
        wanted.texture = _context->renderer->createTexture(own);
    }
    return cutSprite(wanted.texture, &wanted.record);
}

// References into the map survive later insertions, so record pointers from `getChar` and those
// gathered for the sheet stay valid.
CustomFont::Glyph& CustomFont::glyph(char16_t code) {
    const auto [entry, isNew] = _glyphs.try_emplace(code);
    Glyph& found = entry->second;
    if (isNew) {
        platform::Glyphs& glyphs = *_context->platform.glyphs;
        found.picture = glyphs.draw(_style, code);
        found.shows = glyphs.canDraw(_style, code);
        found.record.srcW = found.picture.width();
        found.record.srcH = found.picture.height();
        inkOf(found.picture, found.record);
        // Neighbours share their outline, unless layout overlaps them anyway; else words fall apart into letters.
        if (_style.outline && _style.tracking <= 0 && code > u' ') {
            found.record.xOff = -static_cast<int>(std::ceil(_style.outline->width));
        }
    }
    return found;
}

void CustomFont::generateSheat() {
    platform::Bitmap sheet(SHEET_SIZE, SHEET_SIZE);
    MaxRectPacker packer(SHEET_SIZE, SHEET_SIZE);
    std::vector<Glyph*> placed;
    for (const char16_t code : _charSet) {
        Glyph& next = glyph(code);
        const auto cell = packer.quickInsert(next.picture.width() + GUTTER, next.picture.height() + GUTTER);
        // The first glyph that finds no room ends the packing, so later ones stay off the sheet
        // even if they would fit.
        if (!cell) break;
        sheet.draw(next.picture, cell->x, cell->y);
        next.record.srcX = cell->x;
        next.record.srcY = cell->y;
        placed.push_back(&next);
    }
    _texture = _context->renderer->createTexture(sheet);
    for (Glyph* onSheet : placed) onSheet->texture = _texture;
}

}  // namespace vantor
