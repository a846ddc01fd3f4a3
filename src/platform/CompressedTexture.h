#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"

// The ".atf" container: a 16-byte header ("ATF", the base-2 logarithms of width and height in bytes 7 and 8, else
// zeros), then one zlib stream of premultiplied RGBA rows, top to bottom.
namespace platform::CompressedTexture {

struct Size {
    int width;
    int height;
};

// None when the header is cut short, or claims more than `maxSide` or than a block of this length could hold.
std::optional<Size> size(std::string_view block, int maxSide);
std::optional<Bitmap> decode(std::string_view block, int maxSide);
// The sides must be powers of two.
std::string encode(const Bitmap& bitmap);

}  // namespace platform::CompressedTexture
