/*
 * Turns a string into one child sprite per glyph and keeps the sprites in rows inside a box. A new
 * text, style or box size goes through reset, which fetches a font when needed and calls layOut; a
 * font that is still loading brings layOut about later, through its events. Layout places the
 * glyphs from the top left, then aligns them, then rotates them. That order matters: alignment
 * shifts sprites by a difference, while rotation recomputes their positions from the stored places
 * and row offsets.
 */
#include "vantor/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"
#include "vantor/Lists.h"
#include "vantor/Numbers.h"
#include "vantor/text/FontManager.h"
#include "vantor/text/LineBreaks.h"

namespace vantor {

namespace {

bool isUsable(const FontLoader* font) {
    return font && font->loaded();
}

}  // namespace

TextField::TextField(FontManager& fonts, FontFormat format) : _fonts(&fonts), _format(format) {}

TextField::TextField(FontManager& fonts, int width, int height, std::string_view text, std::string_view style,
                     FontFormat format)
    : TextField(fonts, format) {
    reset(width, height, style, text);
}

void TextField::reset(int width, int height, std::string_view style, std::string_view text) {
    if (destroyed()) return;
    _containerWidth = width;
    _containerHeight = height;
    // The joined string is complete before it is assigned, so `text` may be a view of _text
    // itself, as it is when setWidth calls.
    _text = platform::join(platform::split(text, "\\n"), "\n");
    if (!_font || style != _fontStyle) {
        _fontStyle = style;
        setFont();
    }
    layOut();
}

void TextField::setWidth(double width) {
    reset(cut(width), _containerHeight, _fontStyle, _text);
}

// The old listeners go first, so a replaced font that finishes loading late cannot lay out this
// field. A font that is already loaded gets no COMPLETE listener, because both callers run layOut
// next.
void TextField::setFont() {
    releaseFont();
    _font = _fonts->getFont(_fontStyle, _format);
    _font->addEventListener(FontLoader::CHANGE, this, &TextField::onFontChanged);
    if (!_font->loaded()) _font->addEventListenerOnce(FontLoader::COMPLETE, this, &TextField::onFontLoaded);
}

void TextField::releaseFont() {
    if (_font) _font->removeListenersOf(this);
    _font = nullptr;
}

void TextField::onFontLoaded() {
    layOut();
    dispatch(Event::LOADED);
}

void TextField::onFontChanged() {
    setFont();
    layOut();
}

// Until the font is there, the earlier glyphs stay as they are.
void TextField::layOut() {
    if (!isUsable(_font)) return;
    createLetters();
    if (_containerHeight != 0) setVAlign(_vAlign);
    if (_containerWidth != 0) setHAlign(_hAlign);
    if (_rotation != 0) setRotation(_rotation);
}

void TextField::createLetters() {
    for (const Row& row : _rows) {
        for (const Letter& letter : row.letters) removeChild(letter.sprite);
    }
    // Even an empty text has one row, on which the calls of _rows.back() below rely.
    _rows.assign(1, {});

    const std::u16string text = platform::toUtf16(_text);
    const auto rowEnds = findLineBreaks(text, breaks ? _containerWidth : 0, [this](char16_t code) {
        const CharDescr* glyph = _font->getChar(code);
        return glyph ? std::optional(glyph->step()) : std::nullopt;
    });
    const int overlap = _fonts->glyphOverlap();
    Point pen;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t code = text[at];
        // A character without a glyph adds no sprite and leaves the pen where it is, but it can
        // still end a row.
        if (const CharDescr* glyph = _font->getChar(code)) {
            const Rectangle place{pen.x + glyph->xOff, pen.y + glyph->yOff, glyph->srcW, glyph->srcH};
            const Ref<Sprite> sprite = getCharSprite(code);
            sprite->setPosition(place.x, place.y);
            sprite->setColor(_r, _g, _b);
            sprite->setIndex(index());
            addChild(sprite);
            _rows.back().letters.push_back({sprite, code, place, glyph->inkLeft(), glyph->inkRight()});
            pen.x += glyph->step() - overlap;
        }
        // The character that ends a row belongs to that row. With a line height of 20, "ab" and a
        // line feed give a second, empty row at 20, which getTextHeight counts.
        if (code == u'\n' || contains(rowEnds, at)) {
            _rows.emplace_back();
            pen = {0, pen.y + fontSize()};
        }
    }
}

Ref<Sprite> TextField::getCharSprite(int code) {
    return _font->getCharSprite(static_cast<char16_t>(code));
}

void TextField::setHAlign(HAlign align) {
    _hAlign = align;
    for (int row = 0; row < getRowsCount(); ++row) {
        // In a box 100 wide, a row of 61 leaves 39: an offset of 19 when centred, 39 when aligned
        // right. A row wider than the box gets a negative offset and sticks out on the left.
        const double room = isUsable(_font) ? _containerWidth - getRowWidth(row) : 0;
        const int offset = align == HAlign::CENTER ? roundDown(room / 2) : align == HAlign::RIGHT ? cut(room) : 0;
        moveRow(_rows[row], {static_cast<double>(offset), _rows[row].offset.y});
    }
}

void TextField::setVAlign(VAlign align) {
    _vAlign = align;
    const double room = isUsable(_font) ? _containerHeight - getTextHeight() : 0;
    // The rows move as one block: three rows of 20 in a box of 100 leave 40, so they start at 20
    // when centred and at 40 at the bottom.
    const double offset = align == VAlign::CENTER ? std::trunc(room / 2) : align == VAlign::BOTTOM ? room : 0;
    for (Row& row : _rows) moveRow(row, {row.offset.x, offset});
}

// Shifts by the difference between the new and the old offset, so repeated alignment does not add
// up: from 19 to 39 is a move of 20.
void TextField::moveRow(Row& row, Point offset) {
    for (const Letter& letter : row.letters) {
        Sprite& sprite = *letter.sprite;
        sprite.setPosition(sprite.x() + offset.x - row.offset.x, sprite.y() + offset.y - row.offset.y);
    }
    row.offset = offset;
}

void TextField::setRotation(double radians) {
    DisplayObject::setRotation(radians);
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    const Point centre{_containerWidth / 2.0, _containerHeight / 2.0};
    for (const Row& row : _rows) {
        for (const auto& [sprite, code, place, inkLeft, inkRight] : row.letters) {
            // Starts from the stored place, not the sprite's position, so repeated calls do not
            // accumulate. The glyph's centre circles the centre of the box: at a quarter turn, a
            // glyph 10 to the right of it ends up 10 above.
            const double dx = row.offset.x + place.x + place.width / 2 - centre.x;
            const double dy = row.offset.y + place.y + place.height / 2 - centre.y;
            sprite->setRotation(radians);
            sprite->setPosition(centre.x + dx * cos + dy * sin - place.width / 2,
                                centre.y - dx * sin + dy * cos - place.height / 2);
        }
    }
}

void TextField::setColor(double r, double g, double b) {
    DisplayObject::setColor(r, g, b);
    for (const Row& row : _rows) {
        for (const Letter& letter : row.letters) letter.sprite->setColor(r, g, b);
    }
}

void TextField::setIndex(int index) {
    DisplayObject::setIndex(index);
    for (const Row& row : _rows) {
        for (const Letter& letter : row.letters) letter.sprite->setIndex(index);
    }
}

double TextField::getRowWidth(int row) const {
    if (row < 0 || row >= getRowsCount() || _rows[row].letters.empty()) return 0;
    const std::vector<Letter>& letters = _rows[row].letters;
    // Just one closing space is left out, and a row that holds nothing but a single space keeps
    // its width.
    const bool endsInSpace = letters.size() > 1 && letters.back().code == u' ';
    const Rectangle& last = letters[letters.size() - (endsInSpace ? 2 : 1)].place;
    return last.x + last.width;
}

int TextField::fontSize() const {
    return isUsable(_font) ? _font->fontHeight() : 0;
}

Rectangle TextField::textBounds() const {
    return bounds(false);
}

Rectangle TextField::inkBounds() const {
    return bounds(true);
}

Rectangle TextField::bounds(bool ink) const {
    // Stays empty until a visible glyph is found, so that a text without one yields an empty
    // rectangle, not one stretched to the origin.
    std::optional<Point> least;
    Point most;
    for (const Row& row : _rows) {
        for (const auto& [sprite, code, place, inkLeft, inkRight] : row.letters) {
            if (code <= u' ') continue;
            const Point from{sprite->x() + (ink ? inkLeft : 0), sprite->y()};
            const Point to{sprite->x() + (ink ? inkRight : place.width), from.y + place.height};
            most = least ? Point{std::max(most.x, to.x), std::max(most.y, to.y)} : to;
            least = least ? Point{std::min(least->x, from.x), std::min(least->y, from.y)} : from;
        }
    }
    return least ? Rectangle{least->x, least->y, most.x - least->x, most.y - least->y} : Rectangle{};
}

Point TextField::overflow() const {
    Point excess;
    // A side of 0 sets no limit. Two rows of 20, the wider 112, in a box of 100 by 30 exceed it by
    // 12 and 10.
    for (int row = 0; _containerWidth != 0 && row < getRowsCount(); ++row) {
        excess.x = std::max(excess.x, getRowWidth(row) - _containerWidth);
    }
    if (_containerHeight != 0 && getRowsCount() > 1) excess.y = std::max(0.0, getTextHeight() - _containerHeight);
    return excess;
}

std::string TextField::missingGlyphs() const {
    std::u16string missing = platform::toUtf16(_text);
    // Control characters such as line feeds never count as missing. While the font is loading,
    // every other character does; repeated characters stay repeated.
    std::erase_if(missing, [this](char16_t code) { return code < u' ' || (isUsable(_font) && _font->hasGlyph(code)); });
    return platform::toUtf8(missing);
}

void TextField::destroy() {
    releaseFont();
    _rows.clear();
    DisplayObject::destroy();
}

}  // namespace vantor
