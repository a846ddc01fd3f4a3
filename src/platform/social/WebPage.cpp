/*
 * Wraps a page's text, places its controls and paints the result. layOut must run before draw: it
 * replaces the page's lines with wrapped ones and stores each control's area, measured from the
 * page's own corner, and draw adds the origin to these. Both rely on the same constants and glyph
 * widths, so a change to one spacing has to suit both. Glyphs are drawn once for each size, colour
 * and character, and then kept.
 */
#include "platform/social/WebPage.h"

#include <cmath>

#include "platform/Glyphs.h"
#include "platform/Overlay.h"
#include "platform/Text.h"

namespace platform {
namespace {

using Control = WebPage::Control;

constexpr std::uint32_t WHITE = 0xffffff;
constexpr std::uint32_t INK = 0x232a36;
constexpr std::uint32_t PALE_INK = 0x667085;
constexpr std::uint32_t EDGE = 0xb9c2d0;
constexpr std::uint32_t ACCENT = 0x2f6fb8;
constexpr std::uint32_t ALARM = 0xc23a2b;

constexpr int TITLE_SIZE = 36;
constexpr int BODY_SIZE = 24;
constexpr double MARGIN = 40;
constexpr double HEADER_HEIGHT = 110;
constexpr double LINE_HEIGHT = 34;
constexpr double CONTROL_HEIGHT = 60;
constexpr double GAP = 16;
constexpr double BORDER = 2;
constexpr double BOX_SIDE = 32;

Rectangle inset(const Rectangle& area, double by) {
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

// The edge is the part of the first fill that the smaller white one leaves visible, so the frame
// stays within the area.
void drawFrame(Canvas& canvas, const Rectangle& area, std::uint32_t edge) {
    canvas.fill(area, edge, 1);
    canvas.fill(inset(area, BORDER), WHITE, 1);
}

}  // namespace

double WebPagePainter::layOut(WebPage& page, double width) {
    const double room = width - 2 * MARGIN;
    // The paragraphs are taken out first, since the loop fills the same list with wrapped lines.
    // Laying out a page again would treat each wrapped line as a paragraph.
    for (const std::string& paragraph : std::exchange(page.lines, {})) {
        page.lines.emplace_back();
        for (const std::string& word : split(paragraph, " ")) {
            // A word is never split, even if it is wider than the room.
            if (measure({BODY_SIZE, INK}, page.lines.back() + word) > room) page.lines.emplace_back();
            page.lines.back() += word + ' ';
        }
    }
    // The warning counts as one more line when there is one. Three lines and a warning give 110 +
    // 34 * 4 + 16 = 262.
    double y = HEADER_HEIGHT + LINE_HEIGHT * static_cast<double>(page.lines.size() + !page.warning.empty()) + GAP;
    for (Control& control : page.controls) {
        // Leaves room above the field for its label. From y = 262 the field starts at 296 and ends
        // at 356, and the next control begins at 372, or at 388 if it is a button.
        if (control.takesText()) y += LINE_HEIGHT;
        if (control.kind == Control::BUTTON) y += GAP;
        control.area = {MARGIN, y, room, CONTROL_HEIGHT};
        y += CONTROL_HEIGHT + (control.takesText() ? GAP : 0);
    }
    return y + MARGIN;
}

void WebPagePainter::draw(Canvas& canvas, const WebPage& page, const Control* focus, Point origin, double width) {
    Point line = origin + Point{MARGIN, HEADER_HEIGHT + LINE_HEIGHT / 2};
    write(canvas, {TITLE_SIZE, ACCENT}, page.title, {line.x, origin.y + HEADER_HEIGHT / 2});
    canvas.fill({line.x, origin.y + HEADER_HEIGHT - GAP, width - 2 * MARGIN, BORDER}, EDGE, 1);
    for (const std::string& text : page.lines) {
        write(canvas, {BODY_SIZE, INK}, text, line);
        line.y += LINE_HEIGHT;
    }
    // Falls on the line that layOut has kept for it; an empty warning draws nothing.
    write(canvas, {BODY_SIZE, ALARM}, page.warning, line);
    for (const Control& control : page.controls) {
        const Rectangle& area = control.area;
        // Focus is compared by address, so it must point into this very page's controls, not into
        // a copy.
        drawControl(canvas, control, &control == focus,
                    {origin.x + area.x, origin.y + area.y, area.width, area.height});
    }
}

void WebPagePainter::drawControl(Canvas& canvas, const Control& control, bool focused, const Rectangle& area) {
    const Pen ink{BODY_SIZE, INK};
    const double middle = area.centre().y;
    if (control.kind == Control::BUTTON) {
        const Pen pen{BODY_SIZE, WHITE};
        // The value that the button sends decides its colour, not its label.
        canvas.fill(area, control.value == "cancel" ? PALE_INK : ACCENT, 1);
        write(canvas, pen, control.label, {area.centre().x - measure(pen, control.label) / 2, middle});
    } else if (control.kind == Control::CHECKBOX) {
        const Rectangle box{area.x, middle - BOX_SIDE / 2, BOX_SIDE, BOX_SIDE};
        drawFrame(canvas, box, PALE_INK);
        if (control.ticked) canvas.fill(inset(box, 3 * BORDER), ACCENT, 1);
        write(canvas, ink, control.label, {box.right() + GAP, middle});
    } else {
        // One star for each UTF-16 unit, because counting the bytes of the UTF-8 value would show
        // two for a letter such as é.
        const std::string shown =
            control.kind == Control::PASSWORD ? std::string(toUtf16(control.value).size(), '*') : control.value;
        write(canvas, {BODY_SIZE, PALE_INK}, control.label, {area.x, area.y - LINE_HEIGHT / 2});
        drawFrame(canvas, area, focused ? ACCENT : EDGE);
        write(canvas, ink, shown, {area.x + GAP, middle});
        // The caret stands after the last character, and is placed by the width of the stars when
        // the field is a password.
        if (focused) canvas.fill({area.x + GAP + measure(ink, shown), middle - BOX_SIDE / 2, BORDER, BOX_SIDE}, INK, 1);
    }
}

// The reference stays good while other glyphs are added, as a std::map does not move its entries.
const Bitmap& WebPagePainter::glyph(Pen pen, char16_t code) {
    const auto [entry, isNew] = _cache.try_emplace({pen.size, pen.color, code});
    if (isNew)
        entry->second = _glyphs.draw({.faces = TextStyle::everyFace(), .size = pen.size, .color = pen.color}, code);
    return entry->second;
}

double WebPagePainter::measure(Pen pen, std::string_view text) {
    double width = 0;
    for (const char16_t code : toUtf16(text)) width += glyph(pen, code).width();
    return width;
}

void WebPagePainter::write(Canvas& canvas, Pen pen, std::string_view text, Point at) {
    // The height of an M serves for the whole text, so that all its characters share one top.
    // Rounding keeps the glyphs from starting between pixels.
    const double top = std::round(at.y - glyph(pen, u'M').height() / 2.0);
    double x = std::round(at.x);
    for (const char16_t code : toUtf16(text)) {
        canvas.draw(glyph(pen, code), Matrix::translation(x, top));
        x += glyph(pen, code).width();
    }
}

}  // namespace platform
