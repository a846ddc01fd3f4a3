#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vantor/display/Sprite.h"
#include "vantor/text/Align.h"
#include "vantor/text/FontFormat.h"

namespace vantor {

class FontLoader;
class FontManager;

// A text in a box, as one child sprite per glyph. If it has to wait for its font, it sends LOADED once it is laid out.
// A width of 0 means no wrapping; a width or height of 0 also means that a new text is not aligned along that side.
class TextField : public DisplayObject {
public:
    TextField(FontManager& fonts, int width, int height, std::string_view text, std::string_view style,
              FontFormat format = FontFormat::XML_FORMAT);

    // A backslash followed by "n" counts as a line feed.
    void reset(int width, int height, std::string_view style, std::string_view text);
    const std::string& text() const { return _text; }
    void setText(std::string_view text) { reset(_containerWidth, _containerHeight, _fontStyle, text); }
    const std::string& fontStyle() const { return _fontStyle; }
    void setFontStyle(std::string_view style) { reset(_containerWidth, _containerHeight, style, _text); }
    // The box. `width` and `height` measure the glyphs instead.
    int containerWidth() const { return _containerWidth; }
    int containerHeight() const { return _containerHeight; }
    void setWidth(double width);

    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    // Turns the text about the centre of the box.
    void setRotation(double radians) override;
    void setColor(double r, double g, double b) override;
    void setIndex(int index) override;

    // To the right edge of the last glyph, not counting a space at the end.
    double getRowWidth(int row) const;
    int getRowsCount() const { return static_cast<int>(_rows.size()); }
    double getTextHeight() const { return fontSize() * getRowsCount(); }
    // The line height; 0 while the font is loading.
    int fontSize() const;

    // What the glyphs cover, spaces aside, in the field's own coordinates.
    Rectangle textBounds() const;
    // What the glyphs' drawn shapes cover: narrower than textBounds where a row ends in a glyph, such as a full-width
    // stop, whose shape leaves blank the end of its advance.
    Rectangle inkBounds() const;
    // How many pixels wider and higher than its box the text is. A single row is never too high.
    Point overflow() const;
    bool overflows() const { return overflow().x > 0 || overflow().y > 0; }
    // The characters of the text that the font cannot show.
    std::string missingGlyphs() const;

    void destroy() override;

    // When false, rows end only at line feeds. It counts from the next layout.
    bool breaks = true;

protected:
    // For a subclass that supplies glyphs: its constructor calls `reset`, by which time its override is in force.
    TextField(FontManager& fonts, FontFormat format);

    virtual Ref<Sprite> getCharSprite(int code);
    FontFormat format() const { return _format; }

private:
    Rectangle bounds(bool ink) const;

    struct Letter {
        Ref<Sprite> sprite;
        char16_t code;
        // As laid out, before alignment and rotation.
        Rectangle place;
        // Where its drawn shape begins and ends, from the place's left edge.
        double inkLeft;
        double inkRight;
    };
    struct Row {
        std::vector<Letter> letters;
        // What alignment has moved the letters by.
        Point offset;
    };

    void setFont();
    void releaseFont();
    void onFontLoaded();
    void onFontChanged();
    void layOut();
    void createLetters();
    void moveRow(Row& row, Point offset);

    Ref<FontManager> _fonts;
    FontFormat _format;
    // The font of the style, which may still be loading.
    Ref<FontLoader> _font;
    std::string _text;
    std::string _fontStyle;
    int _containerWidth = 0;
    int _containerHeight = 0;
    HAlign _hAlign = HAlign::CENTER;
    VAlign _vAlign = VAlign::TOP;
    std::vector<Row> _rows;
};

}  // namespace vantor
