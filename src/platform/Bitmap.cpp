/*
 * Holds premultiplied pixels in a store that copies of a bitmap share, and reads and writes PNG
 * through libpng. A store starts either with its pixels or, after openPng, with only the file;
 * pixels() swaps the file for pixels in the shared store, so one call unpacks it for every copy
 * that shares it. Writing goes through editPixels, which first gives the bitmap a store of its own
 * if others share it. PNG keeps straight alpha, so reading premultiplies and encoding divides
 * back.
 */
#include "platform/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int FULL = 255;

std::uint8_t times(int channel, int factor) {
    // Half the divisor is added to round to the nearest: 101 at alpha 128 gives (12928 + 127) /
    // 255 = 51.
    return (channel * factor + FULL / 2) / FULL;
}

Pixel premultiplied(Pixel straight) {
    return {times(straight.r, straight.a), times(straight.g, straight.a), times(straight.b, straight.a), straight.a};
}

Pixel straightened(Pixel pixel) {
    if (pixel.a == 0) return {};
    const auto divide = [&](int channel) -> std::uint8_t {
        // The way back is not exact: 51 at alpha 128 gives (13005 + 64) / 128 = 102, where 101
        // went in. The limit catches channels that exceed their alpha.
        return std::min((channel * FULL + pixel.a / 2) / pixel.a, FULL);
    };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

// Reads the header at once and the pixels on demand.
class PngReader {
public:
    // libpng goes on reading from these bytes in read(), so they must stay in place until then.
    // _image is declared before _opened because this call needs it initialised.
    explicit PngReader(std::string_view bytes)
        : _opened(png_image_begin_read_from_memory(&_image, bytes.data(), bytes.size())) {}
    ~PngReader() { png_image_free(&_image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool acceptable() const { return _opened && std::max(_image.width, _image.height) <= Bitmap::MAX_SIDE; }
    int width() const { return static_cast<int>(_image.width); }
    int height() const { return static_cast<int>(_image.height); }

    bool read(std::span<Pixel> pixels) {
        _image.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&_image, nullptr, pixels.data(), 0, nullptr)) return false;
        for (Pixel& pixel : pixels) {
            if (pixel.a != FULL) pixel = premultiplied(pixel);
        }
        return true;
    }

private:
    png_image _image{.version = PNG_IMAGE_VERSION};
    bool _opened;
};

}  // namespace

Pixel Pixel::fromRgb(std::uint32_t rgb, std::uint8_t alpha) {
    return premultiplied({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha});
}

Pixel Pixel::over(Pixel below) const {
    // Half-transparent red (128, 0, 0, 128) over opaque white gives 128 + 127 = 255 in red and 0 +
    // 127 = 127 in green.
    const auto mix = [&](int top, int bottom) -> std::uint8_t { return std::min(top + times(bottom, FULL - a), FULL); };
    return {mix(r, below.r), mix(g, below.g), mix(b, below.b), mix(a, below.a)};
}

struct Bitmap::Store {
    std::vector<Pixel> pixels;
    // The file, for as long as nobody has wanted the pixels.
    std::string png;
};

Bitmap::Bitmap(int width, int height, Pixel fill) {
    if (width <= 0 || height <= 0) return;
    _width = width;
    _height = height;
    _store = std::make_shared<Store>(Store{.pixels = std::vector(std::size_t(width) * height, fill)});
}

std::optional<Bitmap> Bitmap::decodePng(std::string_view bytes) {
    PngReader reader(bytes);
    if (!reader.acceptable()) return std::nullopt;
    Bitmap bitmap(reader.width(), reader.height());
    if (!reader.read(bitmap.editPixels())) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> Bitmap::openPng(std::string bytes) {
    const PngReader reader(bytes);
    // Only the header has been read by now; damaged pixel data shows up when the pixels are first
    // wanted.
    if (!reader.acceptable()) return std::nullopt;
    Bitmap bitmap;
    bitmap._width = reader.width();
    bitmap._height = reader.height();
    bitmap._store = std::make_shared<Store>(Store{.png = std::move(bytes)});
    return bitmap;
}

std::string Bitmap::encodePng() const {
    std::vector<Pixel> straight(pixels().size());
    std::ranges::transform(pixels(), straight.begin(), straightened);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(_width),
                    .height = png_uint_32(_height),
                    .format = PNG_FORMAT_RGBA};
    // This is room for the worst case. The write replaces it with the true length, and the buffer
    // is cut to that.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(concat("cannot encode a picture: ", image.message));
    }
    bytes.resize(length);
    return bytes;
}

std::span<const Pixel> Bitmap::pixels() const {
    if (empty()) return {};
    if (packaged()) {
        // Taking the file out marks the store as unpacked, so a damaged file is logged once and
        // not tried again, and a buffer of full size is left in place.
        const std::string png = std::exchange(_store->png, {});
        _store->pixels.resize(std::size_t(_width) * _height);
        if (!PngReader(png).read(_store->pixels)) logError("A packaged picture is damaged");
    }
    return _store->pixels;
}

Bitmap Bitmap::unpacked() const {
    if (!packaged()) return *this;
    Bitmap copy(_width, _height);
    if (!PngReader(_store->png).read(copy._store->pixels)) logError("A packaged picture is damaged");
    return copy;
}

bool Bitmap::packaged() const {
    return _store && !_store->png.empty();
}

std::span<Pixel> Bitmap::editPixels() {
    // Calling pixels() first decodes a packaged file before the store is copied, so the copies do
    // not each decode it.
    if (pixels().empty()) return {};
    if (_store.use_count() > 1) _store = std::make_shared<Store>(*_store);
    return _store->pixels;
}

Pixel Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return pixels()[std::size_t(y) * _width + x];
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    const std::span<Pixel> target = editPixels();
    const std::span<const Pixel> from = source.pixels();
    // The loops are clipped to both pictures: 4 columns drawn at x = -1 fill target columns 0 to 2
    // from source columns 1 to 3.
    const int right = std::min(_width, x + source._width);
    const int bottom = std::min(_height, y + source._height);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            Pixel& pixel = target[row * _width + column];
            pixel = from[(row - y) * source._width + column - x].over(pixel);
        }
    }
}

Bitmap Bitmap::scaled(int width, int height, double scaleX, double scaleY) const {
    Bitmap result(width, height);
    auto pixel = result.editPixels().begin();
    for (int y = 0; y < result._height; ++y) {
        // Each target pixel takes the source pixel under its centre: at scale 2, columns 0 and 1
        // give 0.25 and 0.75, both source column 0, and column 2 gives 1.25, source column 1.
        for (int x = 0; x < result._width; ++x) *pixel++ = at(int((x + 0.5) / scaleX), int((y + 0.5) / scaleY));
    }
    return result;
}

Bitmap Bitmap::resized(int width, int height) const {
    // An empty picture has sides of 0, which cannot serve as divisors below.
    if (empty()) return {width, height};
    return scaled(width, height, double(width) / _width, double(height) / _height);
}

}  // namespace platform
