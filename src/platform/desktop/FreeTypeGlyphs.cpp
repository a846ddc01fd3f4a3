/*
 * Draws single characters into bitmap cells with FreeType. For a character, the first of the
 * style's fonts that has it is chosen, its outline is loaded and thickened if the font is light,
 * and then it is painted up to three times: shadow, outline and fill. The coats are laid over one
 * another in a cell that is wide enough for the advance and for whatever sticks out. Fonts are
 * opened on first use and kept until the library is shut down.
 */
#include "platform/desktop/FreeTypeGlyphs.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace {

// FreeType measures outlines and advances in 64ths of a pixel.
constexpr double SUBPIXELS = 64;
// As shares of the size. The same for every face, so that mixed scripts stand on one line.
constexpr double LINE_HEIGHT = 1.2;
constexpr double ASCENT = 0.92;
constexpr int MARGIN = 1;

// One coat of paint, placed from the pen's point on the baseline.
struct Coat {
    Bitmap picture;
    int x = 0;
    int y = 0;
};

// The face's loaded glyph, fattened by `spread` pixels all round.
Coat paint(FT_Face face, std::uint32_t color, double spread) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (FT_Stroker stroker = nullptr; spread > 0 && FT_Stroker_New(glyph->library, &stroker) == 0) {
        // The radius is in 64ths as well: a spread of 1.5 pixels becomes 96.
        FT_Stroker_Set(stroker, std::lround(spread * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border alone, which is filled when rendered, so the result is a fatter
        // letter and not a hollow ring. The glyph it replaces is freed.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }

    Coat coat;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const auto width = static_cast<int>(drawn.bitmap.width);
        const auto height = static_cast<int>(drawn.bitmap.rows);
        if (width > 0 && height > 0) {
            // FreeType counts upwards from the baseline and the picture counts downwards, hence
            // the sign: a top of 20 gives y = -20.
            coat = {Bitmap(width, height), drawn.left, -drawn.top};
            const std::span<Pixel> pixels = coat.picture.editPixels();
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // Each byte is the glyph's coverage of that pixel. Rows are `pitch` bytes
                    // apart, which may be more than the width.
                    pixels[y * width + x] = Pixel::fromRgb(color, drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]);
                }
            }
        }
    }
    FT_Done_Glyph(glyph);
    return coat;
}

// All lettering is bold, as thin strokes drown in their outline. The Chinese face has no bold cut, so it is given one.
void embolden(FT_Face face, int size) {
    constexpr int SEMIBOLD = 600;
    constexpr double ADDED_STROKE = 0.032;
    const auto* traits = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (!traits || traits->usWeightClass >= SEMIBOLD) return;
    // At size 40 this adds 82 units, about 1.3 pixels. It changes the outline in the face's slot,
    // so it has to come after loading and before the coats copy it; the advance stays as it was.
    FT_Outline_Embolden(&face->glyph->outline, std::lround(size * ADDED_STROKE * SUBPIXELS));
}

// From the bottom one up.
std::vector<Coat> paintCoats(FT_Face face, const TextStyle& style) {
    const double spread = style.outline ? style.outline->width : 0;
    std::vector<Coat> coats;
    if (style.shadow) {
        // The shadow is as fat as the outlined letter, since it is cast by both.
        Coat& shadow = coats.emplace_back(paint(face, style.shadow->color, spread));
        shadow.x += style.shadow->x;
        shadow.y += style.shadow->y;
    }
    if (style.outline) coats.push_back(paint(face, style.outline->color, spread));
    coats.push_back(paint(face, style.color, 0));
    // A space has nothing to paint and loses its coats here, but its cell still gets the width of
    // the advance.
    std::erase_if(coats, [](const Coat& coat) { return coat.picture.empty(); });
    return coats;
}

}  // namespace

FreeTypeGlyphs::FreeTypeGlyphs(const Files& files) : _files(files) {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("cannot start FreeType");
}

FreeTypeGlyphs::~FreeTypeGlyphs() {
    FT_Done_FreeType(_library);
}

Bitmap FreeTypeGlyphs::draw(const TextStyle& style, char16_t code) {
    int height = static_cast<int>(style.size * LINE_HEIGHT) + 2 * MARGIN;
    FT_Face face = faceFor(style, code);
    if (!face || FT_Set_Pixel_Sizes(face, 0, style.size) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        // A character that cannot be drawn gets a blank cell of the usual height, two pixels wide.
        return {2 * MARGIN, height};
    }

    embolden(face, style.size);
    const double halfOutline = style.outline ? style.outline->width / 2 : 0;
    // Depends on the style alone, never on the character, so that neighbouring cells line up. Size
    // 40 gives 1 + 37 = 38, and with an outline 4 wide 1 + 39 = 40.
    const int baseline = MARGIN + static_cast<int>(std::lround(style.size * ASCENT + halfOutline));
    const std::vector<Coat> coats = paintCoats(face, style);

    // Tracking is shared between both sides. An advance of 20 pixels with tracking 4 runs from -2
    // to 22, a cell 24 wide.
    int left = -style.tracking / 2;
    int right =
        left + static_cast<int>(std::lround(static_cast<double>(face->glyph->advance.x) / SUBPIXELS)) + style.tracking;
    for (const Coat& coat : coats) {
        left = std::min(left, coat.x);
        right = std::max(right, coat.x + coat.picture.width());
        // The cell grows only at the bottom, which leaves the baseline in place.
        height = std::max(height, baseline + coat.y + coat.picture.height());
    }

    Bitmap cell(std::max(right - left, 1), height);
    for (const Coat& coat : coats) cell.draw(coat.picture, coat.x - left, baseline + coat.y);
    return cell;
}

FT_Face FreeTypeGlyphs::faceFor(const TextStyle& style, char16_t code) {
    // Control characters have no face, so canDraw refuses them.
    if (code < u' ') return nullptr;
    for (const std::string& name : style.faces) {
        FT_Face face = open(name);
        if (face && FT_Get_Char_Index(face, code) != 0) return face;
    }
    return nullptr;
}

FT_Face FreeTypeGlyphs::open(const std::string& name) {
    // A font that fails to open stays in the map as null, so it is tried and logged only once.
    const auto [entry, isNew] = _faces.try_emplace(name, nullptr);
    if (isNew) {
        const std::optional<std::string> path = _files.path(Folder::APPLICATION, name);
        if (!path || FT_New_Face(_library, path->c_str(), 0, &entry->second) != 0) logError("Cannot open font", name);
    }
    return entry->second;
}

}  // namespace platform
