/*
 * Draws bitmap fonts from a table of styles and writes them with their metrics, plus a JSON
 * summary of the styles and copies of the outline fonts. For each style, writeFont draws its
 * characters through drawGlyph, packs them on one page and writes an XML and a PNG. drawGlyph
 * folds the advance into each image's width and offset, so whoever places the glyphs must move the
 * pen as fontSamples does. Styles are handled in parallel, each with a Typeface of its own.
 */
#include "fonts/FontStep.h"

#include "art/Placeholders.h"
#include "core/Atlas.h"
#include "core/Typeface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {

namespace {

using std::to_string;

// Colours the outline and drop painted into the glyphs and is also written to text_styles, so a
// change reaches both.
constexpr const char* INK = "#2b1a12";
// The height of capitals as a share of the font size; it places the baseline and sets the span of
// the colour gradient.
constexpr double CAP_HEIGHT = 0.73;
// The style whose glyphs the game takes from a big atlas.
constexpr std::string_view ATLAS_STYLE = "instant_kepl";

// The faces that draw text at run time: the name the game knows, and the system's file.
constexpr std::pair<const char*, const char*> OUTLINE_FACES[] = {
    {"latin.otf", "opentype/mplus/Mplus2-ExtraBold.otf"},     {"japanese.otf", "opentype/mplus/Mplus2-Bold.otf"},
    {"cyrillic.ttf", "truetype/open-sans/OpenSans-Bold.ttf"}, {"korean.ttf", "truetype/nanum/NanumGothicBold.ttf"},
    {"chinese.ttc", "truetype/wqy/wqy-microhei.ttc"},
};

// One row of styles.tsv, with the fields in the order of its columns, which readStyles relies on.
// Colours are written as "#rrggbb"; colour is the gradient's top and foot its bottom.
struct Style {
    std::string name;
    std::string weight;
    int size = 0;
    int line = 0;
    std::string colour;
    std::string foot;
    double outline = 0;
    int drop = 0;

    std::string file() const { return FONT_FOLDER + ("opentype/mplus/Mplus2-" + weight + ".otf"); }
};

std::vector<Style> readStyles(const Build& build) {
    const Path path = build.content / "fonts/styles.tsv";
    std::vector<Style> styles;
    for (const std::string& row : split(readFile(path), '\n')) {
        if (row.starts_with('#') || row.starts_with("style\t")) {
            continue;
        }
        // A missing cell and a malformed or oversized number both throw kinds of logic_error, so
        // one handler turns them into a message that quotes the row.
        try {
            const std::vector<std::string> cells = split(row, '\t');
            styles.push_back({cells.at(0), cells.at(1), std::stoi(cells.at(2)), std::stoi(cells.at(3)), cells.at(4),
                              cells.at(5), std::stod(cells.at(6)), std::stoi(cells.at(7))});
        } catch (const std::logic_error&) {
            throw std::runtime_error(path.string() + ": bad row: " + row);
        }
    }
    return styles;
}

// ASCII, Latin-1, Latin Extended-A and the usual typographic signs.
std::u32string latinCharacters() {
    std::u32string codes;
    // Jumps from the tilde to the no-break space, leaving out the control codes between them.
    for (char32_t code = U' '; code <= U'ž'; code = code == U'~' ? U'\u00a0' : code + 1) {
        codes.push_back(code);
    }
    return codes + U"–—‘’‚“”„•…€™";
}

Pixel blend(const std::string& from, const std::string& to, double amount) {
    const auto channel = [&](std::size_t at) {
        // Each channel is two hex digits, starting at 1, 3 or 5 after the "#". The fraction is cut
        // off: halfway from 00 to ff is 127.
        return static_cast<std::uint8_t>(
            std::lerp(std::stoi(from.substr(at, 2), nullptr, 16), std::stoi(to.substr(at, 2), nullptr, 16), amount));
    };
    return {channel(1), channel(3), channel(5), 255};
}

// The offsets run from the pen, and from the top of the text line, to the image's corner.
struct Glyph {
    Image image;
    int xOffset = 0;
    int yOffset = 0;
    // How much of the image, from its left edge, the glyph's shape takes; the rest only carries the advance.
    int inkWidth = 0;
};

Glyph drawGlyph(const Typeface& face, const Style& style, char32_t code) {
    // Drawn with the pen well inside a roomy canvas, then cut out.
    const int margin = style.size;
    const double capHeight = style.size * CAP_HEIGHT;
    const int baseline = margin + static_cast<int>(std::lround((style.line + capHeight - style.drop) / 2));
    Image canvas(4 * margin, 2 * margin + style.line);
    // Takes the shape by value because it colours the mask in place, and the same border is
    // painted several times.
    const auto paint = [&](Typeface::Shape shape, int drop, const std::string& top, const std::string& foot) {
        for (int y = 0; y < shape.mask.height(); ++y) {
            // shape.y + y is negative above the baseline: a capital's top gives 0 and the top
            // colour, the baseline gives 1 and the foot colour. Parts beyond either are clamped.
            const Pixel colour = blend(top, foot, std::clamp(1 + (shape.y + y) / capHeight, 0.0, 1.0));
            for (int x = 0; x < shape.mask.width(); ++x) {
                Pixel& pixel = shape.mask.at(x, y);
                // Scales by coverage, because Image::draw expects premultiplied pixels.
                const auto covered = [&](int channel) { return static_cast<std::uint8_t>(channel * pixel.a / 255); };
                pixel = {covered(colour.r), covered(colour.g), covered(colour.b), pixel.a};
            }
        }
        canvas.draw(shape.mask, margin + shape.x, baseline + shape.y + drop);
    };
    if (style.outline > 0) {
        const Typeface::Shape border = face.shape(code, style.size, style.outline);
        // Painting the border at every step down to 0 joins the drop to the outline without gaps.
        // The body must come after it, or the ink would cover it.
        for (int drop = style.drop; drop >= 0; --drop) {
            paint(border, drop, INK, INK);
        }
    }
    const Typeface::Shape body = face.shape(code, style.size, 0);
    paint(body, 0, style.colour, style.foot);

    // A text field moves its pen to one pixel past a glyph's right edge, so the box is widened to carry the advance.
    // Neighbours share their outlines, with just enough tracking that an outline never bites into the letter before.
    const int overhang = static_cast<int>(std::ceil(style.outline)) - 1;
    const int tracking = static_cast<int>(style.outline * 0.5);
    // A blank character such as the space has no ink to measure; a one-pixel box at the pen keeps
    // its offsets right, where visibleBox would answer the canvas corner.
    Box box = body.mask.width() == 0 ? Box{margin, margin, 1, 1} : canvas.visibleBox();
    const int ink = box.width;
    // With outline 3, advance 20 and ink starting 3 left of the pen, overhang is 2 and tracking 1:
    // the width is 20 + 2 + 3 = 25 and the offset -3 + 1 - 2 - 1 = -5. A pen moving by offset +
    // width + 1 goes 21, the advance plus tracking. Wider ink keeps its width less one column.
    box.width = std::max(box.width - 1, margin + body.advance + overhang - box.x);
    return {canvas.cropped(box), box.x - margin + tracking - overhang - 1, box.y - margin, std::min(ink, box.width)};
}

void writeFont(const Build& build, const Style& style) {
    const Typeface face(style.file());
    std::u32string codes = latinCharacters();
    // Must come before the loop: codes, images, offsets and frameNames share one index, which the
    // page's places refer to as item.
    std::erase_if(codes, [&](char32_t code) { return !face.has(code); });
    std::vector<Image> images;
    std::vector<std::string> offsets;
    std::vector<std::string> frameNames;
    for (const char32_t code : codes) {
        Glyph glyph = drawGlyph(face, style, code);
        images.push_back(std::move(glyph.image));
        offsets.push_back(" xoffset=\"" + to_string(glyph.xOffset) + "\" yoffset=\"" + to_string(glyph.yOffset) +
                          "\" inkwidth=\"" + to_string(glyph.inkWidth) + "\"");
        frameNames.push_back("fonts_" + style.name + "_" + to_string(code));
    }
    // The glyphs are drawn smaller or at fractions of a pixel, from a texture that repeats.
    const AtlasPage page = packSinglePage(images, PageEdges::CLEAR);
    std::string xml = "<font>\n<common font_height=\"" + to_string(style.line) + "\" scaleW=\"" +
                      to_string(page.width) + "\" scaleH=\"" + to_string(page.height) + "\" pages=\"1\"/>\n<chars>\n";
    for (const auto& [item, box] : page.places) {
        xml += "<char id=\"" + to_string(codes[item]) + "\"" + boxAttributes(box) + offsets[item] + "/>\n";
    }
    const std::string png = page.compose(images).toPng();
    writeFile(build.assets / "images_mobile/fonts" / (style.name + ".xml"), xml + "</chars>\n</font>\n");
    writeFile(build.assets / "images_mobile/fonts" / (style.name + ".png"), png);
    if (style.name == ATLAS_STYLE) {
        writeFile(build.assets / "textures_xml/big/big102.json", page.toJson(frameNames));
        writeFile(build.assets / "textures_pc/big/big102.png", png);
    }
}

std::string styleJson(const Style& style) {
    // The texts go in unescaped, so names and colours must not contain quotes or backslashes. The
    // colour given is the gradient's foot.
    std::string json =
        "\"" + style.name + R"(":{"size":)" + to_string(style.size) + R"(,"color":")" + style.foot + "\"";
    if (style.outline > 0) {
        json += R"(,"outline":{"color":")" + std::string(INK) + R"(","width":)" + formatNumber(style.outline) + "}";
    }
    if (style.drop > 0) {
        json += R"(,"shadow":{"color":")" + std::string(INK) + R"(","x":0,"y":)" + to_string(style.drop) + "}";
    }
    return json + "}";
}

}  // namespace

void buildFonts(const Build& build) {
    const std::vector<Style> styles = readStyles(build);
    // Each call writes files named after its style, so style names must differ.
    parallelFor(styles.size(), [&](std::size_t i) { writeFont(build, styles[i]); });
    std::string json;
    for (const Style& style : styles) {
        json += (json.empty() ? "{\n" : ",\n") + styleJson(style);
    }
    writeFile(build.assets / "text_styles", json + "\n}\n");
    for (const auto& [name, file] : OUTLINE_FACES) {
        writeFile(build.assets / "fonts" / name, readFile(Path(FONT_FOLDER) / file));
    }
}

std::vector<LabelledImage> fontSamples(const Build& build) {
    constexpr std::u32string_view SAMPLE = U"Dig a cosy Bakery for 12 480 gold! +35% 04:12 Żółć Größe «déjà» €";
    std::vector<LabelledImage> samples;
    for (const Style& style : readStyles(build)) {
        const Typeface face(style.file());
        // One font size of width per character, and half a line spare above and below the text
        // line.
        Image line(style.size * static_cast<int>(SAMPLE.size()), 2 * style.line);
        // Starts one size in, so that an outline reaching left of the first character stays on the
        // canvas.
        int pen = style.size;
        for (const char32_t code : SAMPLE) {
            const Glyph glyph = drawGlyph(face, style, code);
            line.draw(glyph.image, pen + glyph.xOffset, style.line / 2 + glyph.yOffset);
            // The same step as a text field's, one pixel past the glyph's right edge, so the
            // sample shows the spacing that drawGlyph worked out.
            pen += glyph.xOffset + glyph.image.width() + 1;
        }
        samples.push_back({style.name, line.cropped(line.visibleBox())});
    }
    return samples;
}

}  // namespace tools
