/*
 * Draws expanded SVG text into pixels with librsvg and Cairo. Picture::render goes through the
 * build's cache for the full drawing, which renderSvg makes, and then crops and greys the result.
 * Emoji references become embedded PNG data before the text reaches the renderer.
 */
#include "art/Picture.h"

#include "core/Atlas.h"
#include "core/Typeface.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tools {

namespace {

std::string emojiUri(std::string_view emoji) {
    // One font for each thread, loaded at its first emoji, since pictures are drawn in parallel.
    thread_local const Typeface font(std::string(FONT_FOLDER) + "truetype/noto/NotoColorEmoji.ttf");
    const std::u32string codes = decodeUtf8(emoji);
    if (codes.empty() || !font.has(codes[0])) {
        throw std::runtime_error("the emoji font lacks \"" + std::string(emoji) + "\"");
    }
    // Just the first code point is drawn, so a sequence of several shows only its first part.
    const std::string png = font.colourGlyph(codes[0]).toPng();
    const std::unique_ptr<gchar, decltype(&g_free)> base64(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + base64.get();
}

std::string embedEmoji(std::string svg) {
    constexpr std::string_view MARK = "\"emoji:";
    for (std::size_t at = svg.find(MARK); at != std::string::npos; at = svg.find(MARK, at + 1)) {
        const std::size_t start = at + MARK.size();
        const std::size_t end = svg.find('"', start);
        svg.replace(at + 1, end - at - 1, emojiUri(svg.substr(start, end - start)));
    }
    return svg;
}

[[noreturn]] void fail(GError* error) {
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

Image renderSvg(const std::string& svg, int width, int height) {
    const std::string document = embedEmoji(svg);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle) {
        fail(error);
    }
    Image image(width, height);
    // The surface draws straight into the image's memory, which must be gapless rows of width * 4
    // bytes and must outlive the surface.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(&image.at(0, 0).r, CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error) == 0) {
        fail(error);
    }
    // Cairo may hold back drawing, so it must be flushed before the pixels are touched directly.
    cairo_surface_flush(surface.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cairo stores blue first.
            std::swap(image.at(x, y).r, image.at(x, y).b);
        }
    }
    return image;
}

Image Picture::render(const Build& build, std::size_t frame, double zoom) const {
    // Rounds up: 101 pixels at a zoom of 0.5 become 51.
    const auto zoomed = [&](int pixels) { return static_cast<int>(std::ceil(pixels * zoom)); };
    const int zoomedWidth = zoomed(drawingWidth);
    const int zoomedHeight = zoomed(drawingHeight);
    try {
        // The key holds neither the slice nor the grey flag, so slices and grey versions of one
        // drawing share a cached copy.
        const std::string pixels = build.cached(std::to_string(zoom) + frames[frame], [&] {
            return renderSvg(frames[frame], zoomedWidth, zoomedHeight).deflated();
        });
        Image image = Image::inflated(zoomedWidth, zoomedHeight, pixels);
        if (width != drawingWidth || height != drawingHeight) {
            image = image.cropped({zoomed(sliceX), zoomed(sliceY), zoomed(width), zoomed(height)});
        }
        if (grey) {
            image.turnGrey();
        }
        return image;
    } catch (const std::exception& error) {
        throw std::runtime_error(sheet.string() + ": " + name + ": " + error.what());
    }
}

std::string Picture::fingerprint() const {
    std::string key = (grey ? "grey" : "colour") + boxAttributes({sliceX, sliceY, width, height});
    // Uses the SVG text instead of the pixels, so a caller can form a cache key without drawing.
    for (const std::string& frame : frames) {
        key += " " + digest(frame);
    }
    return key;
}

}  // namespace tools
