#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// A bitmap with its rows from top to bottom.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    // Blends another image over this one, clipped to this one.
    void draw(const Image& source, int x, int y);
    Image cropped(Box box) const;
    // The smallest box that holds every visible pixel; 1 x 1 when there is none.
    Box visibleBox() const;
    void turnGrey();

    // An ordinary PNG, with straight alpha.
    std::string toPng() const;
    // A compressed texture: a 16-byte header, then one zlib stream of the pixels, padded to power-of-two sides.
    std::string toAtf() const;

    // The pixels alone, deflated, and back.
    std::string deflated() const;
    static Image inflated(int width, int height, std::string_view bytes);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

int powerOfTwo(int atLeast);

}  // namespace tools
