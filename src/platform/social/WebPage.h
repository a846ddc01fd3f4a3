#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace platform {

class Canvas;
class Glyphs;

// One page of the stand-in network: a title, some lines of text, and a form. It lays itself out from (0, 0).
struct WebPage {
    struct Control {
        enum Kind { TEXT, PASSWORD, CHECKBOX, BUTTON };

        Kind kind = TEXT;
        std::string name;
        std::string label;
        // What was typed, or what a ticked box or the pressed button sends.
        std::string value;
        bool ticked = false;
        Rectangle area{};

        bool takesText() const { return kind == TEXT || kind == PASSWORD; }
    };

    std::string title;
    std::vector<std::string> lines;
    // What was wrong with the last attempt.
    std::string warning;
    std::vector<Control> controls;
};

// Lays out and draws pages.
class WebPagePainter {
public:
    explicit WebPagePainter(Glyphs& glyphs) : _glyphs(glyphs) {}

    // Wraps the lines and places the controls. Answers the page's height.
    double layOut(WebPage& page, double width);
    void draw(Canvas& canvas, const WebPage& page, const WebPage::Control* focus, Point origin, double width);

private:
    struct Pen {
        int size;
        std::uint32_t color;
    };

    const Bitmap& glyph(Pen pen, char16_t code);
    double measure(Pen pen, std::string_view text);
    // Centred on `at.y`.
    void write(Canvas& canvas, Pen pen, std::string_view text, Point at);
    void drawControl(Canvas& canvas, const WebPage::Control& control, bool focused, const Rectangle& area);

    Glyphs& _glyphs;
    std::map<std::tuple<int, std::uint32_t, char16_t>, Bitmap> _cache;
};

}  // namespace platform
