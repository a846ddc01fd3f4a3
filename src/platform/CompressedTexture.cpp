/*
 * Packs a bitmap's pixels into a block and unpacks them again. size checks the header's claims
 * against the side limit and the block's length. decode goes through it first, so that no bitmap
 * is allocated for sides the block could not fill.
 */
#include "platform/CompressedTexture.h"

#include <zlib.h>

#include <bit>
#include <cstddef>

namespace platform::CompressedTexture {
namespace {

constexpr std::size_t HEADER_BYTES = 16;
constexpr std::size_t WIDTH_BYTE = 7;
constexpr std::size_t HEIGHT_BYTE = 8;
constexpr int LARGEST_EXPONENT = 15;
// No DEFLATE stream expands by more than this.
constexpr std::size_t BEST_RATIO = 1032;

}  // namespace

std::optional<Size> size(std::string_view block, int maxSide) {
    if (block.size() <= HEADER_BYTES) return std::nullopt;
    const unsigned char widthExponent = block[WIDTH_BYTE];
    const unsigned char heightExponent = block[HEIGHT_BYTE];
    // This keeps the shifts below within an int; an exponent of 15 stands for 32768.
    if (widthExponent > LARGEST_EXPONENT || heightExponent > LARGEST_EXPONENT) return std::nullopt;

    const Size size{1 << widthExponent, 1 << heightExponent};
    if (size.width > maxSide || size.height > maxSide) return std::nullopt;
    // A block of 1016 bytes can hold at most 1000 * 1032 = 1032000 bytes: 512 by 256 pixels at 4
    // bytes fit, but 512 by 512 need 1048576 and are refused.
    if (sizeof(Pixel) * size.width * size.height > (block.size() - HEADER_BYTES) * BEST_RATIO) return std::nullopt;
    return size;
}

std::optional<Bitmap> decode(std::string_view block, int maxSide) {
    const auto sides = size(block, maxSide);
    if (!sides) return std::nullopt;
    block.remove_prefix(HEADER_BYTES);

    Bitmap bitmap(sides->width, sides->height);
    const std::span<Pixel> pixels = bitmap.editPixels();
    uLongf length = pixels.size_bytes();
    const int status = uncompress(reinterpret_cast<Bytef*>(pixels.data()), &length,
                                  reinterpret_cast<const Bytef*>(block.data()), block.size());
    // A stream that ends early still reports Z_OK, so the length is compared too; otherwise the
    // last rows would stay blank.
    if (status != Z_OK || length != pixels.size_bytes()) return std::nullopt;
    return bitmap;
}

std::string encode(const Bitmap& bitmap) {
    const std::span<const Pixel> pixels = bitmap.pixels();
    uLongf length = compressBound(pixels.size_bytes());
    std::string block = "ATF";
    block.resize(HEADER_BYTES + length);
    // The number of trailing zero bits is the logarithm of a power of two: 256 gives 8.
    block[WIDTH_BYTE] = static_cast<char>(std::countr_zero(unsigned(bitmap.width())));
    block[HEIGHT_BYTE] = static_cast<char>(std::countr_zero(unsigned(bitmap.height())));
    compress(reinterpret_cast<Bytef*>(block.data() + HEADER_BYTES), &length,
             reinterpret_cast<const Bytef*>(pixels.data()), pixels.size_bytes());
    block.resize(HEADER_BYTES + length);
    return block;
}

}  // namespace platform::CompressedTexture
