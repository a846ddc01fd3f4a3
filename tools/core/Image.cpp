/*
 * Holds a bitmap of premultiplied pixels and turns it into a PNG, a texture or a bare zlib stream.
 * Blending in draw is the base of the geometry: cropped draws the image at a negative offset onto
 * a transparent one, and toAtf pads by cropping to a box larger than the image. Premultiplied
 * means that no colour channel exceeds its alpha, and the arithmetic in draw and turnGrey counts
 * on that.
 */
#include "core/Image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace tools {

namespace {

constexpr int DEFLATE_LEVEL = 3;
constexpr std::size_t ATF_HEADER_SIZE = 16;
// These two are byte positions in the header; the bytes there hold the base-2 logarithms of the
// padded sides.
constexpr std::size_t ATF_LOG_WIDTH = 7;
constexpr std::size_t ATF_LOG_HEIGHT = 8;

}  // namespace

int powerOfTwo(int atLeast) {
    // 300 gives 512, 512 stays, and 0 gives 1.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(atLeast)));
}

Image::Image(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

void Image::draw(const Image& source, int x, int y) {
    // Rows and columns of the source that fall outside this image are skipped, so x and y may be
    // negative or past the far edge.
    for (int row = std::max(0, -y); row < std::min(source._height, _height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source._width, _width - x); ++column) {
            const Pixel top = source.at(column, row);
            Pixel& below = at(x + column, y + row);
            const auto over = [&](int upper, int lower) {
                // Upper 100 with alpha 128 over lower 200 gives 100 + (200 * 127 + 127) / 255 =
                // 200. As upper is at most top.a, the sum stays within 255; a channel above its
                // alpha could wrap round.
                return static_cast<std::uint8_t>(upper + (lower * (255 - top.a) + 127) / 255);
            };
            below = {over(top.r, below.r), over(top.g, below.g), over(top.b, below.b), over(top.a, below.a)};
        }
    }
}

Image Image::cropped(Box box) const {
    Image part(box.width, box.height);
    part.draw(*this, -box.x, -box.y);
    return part;
}

Box Image::visibleBox() const {
    // The box starts inside out, so the first visible pixel sets all four sides. If right is still
    // -1 at the end, nothing was visible.
    int left = _width;
    int top = _height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left + 1, bottom - top + 1};
}

void Image::turnGrey() {
    for (Pixel& pixel : _pixels) {
        // Luminance, pressed into the lighter middle greys so that the picture looks faded.
        const int luminance = (pixel.r * 30 + pixel.g * 59 + pixel.b * 11) / 100;
        // Opaque black becomes 76 and opaque white 216. The weights add up to 85 percent, so the
        // grey stays below alpha and the pixel remains premultiplied.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((luminance * 55 + pixel.a * 30) / 100);
    }
}

std::string Image::toPng() const {
    std::vector<Pixel> straight = _pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and alpha 255 needs no change. A channel of 64 at alpha
        // 128 becomes (64 * 255 + 64) / 128 = 128.
        if (pixel.a != 0 && pixel.a != 255) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
            }
        }
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(_width);
    png.height = static_cast<png_uint_32>(_height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the call below replaces it with the true size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr) == 0) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string Image::toAtf() const {
    // A 300 x 200 picture is padded to 512 x 256 with transparent pixels on the right and below,
    // and the header then holds 9 and 8.
    const Image padded = cropped({0, 0, powerOfTwo(_width), powerOfTwo(_height)});
    std::string header = "ATF";
    header.resize(ATF_HEADER_SIZE);
    header[ATF_LOG_WIDTH] = static_cast<char>(std::countr_zero(static_cast<unsigned>(padded._width)));
    header[ATF_LOG_HEIGHT] = static_cast<char>(std::countr_zero(static_cast<unsigned>(padded._height)));
    return header + padded.deflated();
}

std::string Image::deflated() const {
    const uLong rawSize = _pixels.size() * sizeof(Pixel);
    uLongf size = compressBound(rawSize);
    std::string bytes(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(_pixels.data()),
                  rawSize, DEFLATE_LEVEL) != Z_OK) {
        throw std::runtime_error("cannot deflate a picture");
    }
    bytes.resize(size);
    return bytes;
}

Image Image::inflated(int width, int height, std::string_view bytes) {
    // The stream does not carry the picture's size, so the caller must pass the sides it was
    // deflated with. A stream with more pixels than fit is refused by uncompress.
    Image image(width, height);
    uLongf size = image._pixels.size() * sizeof(Pixel);
    if (uncompress(reinterpret_cast<Bytef*>(image._pixels.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK) {
        throw std::runtime_error("a cached picture is damaged; delete the asset-cache folder");
    }
    return image;
}

}  // namespace tools
