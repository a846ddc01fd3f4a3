#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Red, green and blue are premultiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // From 0xRRGGBB; the top byte plays no part.
    static Pixel fromRgb(std::uint32_t rgb, std::uint8_t alpha = 255);
    std::uint32_t rgb() const { return std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b; }
    // This pixel laid over another.
    Pixel over(Pixel below) const;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, in rows from the top. Copies are cheap: they share their pixels until one of them is changed.
class Bitmap {
public:
    // No picture is read that is wider or higher than this.
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // None for anything but a whole PNG picture of a bearable size.
    static std::optional<Bitmap> decodePng(std::string_view bytes);
    // For packaged pictures: reads only the size now, and the pixels when they are first wanted.
    static std::optional<Bitmap> openPng(std::string bytes);
    std::string encodePng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return !_store; }

    std::span<const Pixel> pixels() const;
    // A copy with pixels of its own. A packaged picture decodes them for the copy alone and goes on holding only its
    // file, so a picture that is wanted once in a while, such as a texture's source, costs its pixels only meanwhile.
    Bitmap unpacked() const;
    // Holds its file, and not yet its pixels.
    bool packaged() const;
    // The span is good until the bitmap is next copied or drawn.
    std::span<Pixel> editPixels();
    // Transparent outside the picture.
    Pixel at(int x, int y) const;

    // Lays another picture over this one, with its top-left corner at (x, y).
    void draw(const Bitmap& source, int x, int y);
    // A picture of the given size that holds this one scaled, without smoothing.
    Bitmap scaled(int width, int height, double scaleX, double scaleY) const;
    Bitmap resized(int width, int height) const;

    // Equal for bitmaps that share their pixels.
    const void* identity() const { return _store.get(); }

private:
    struct Store;

    int _width = 0;
    int _height = 0;
    std::shared_ptr<Store> _store;
};

}  // namespace platform
