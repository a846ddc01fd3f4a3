#include "utils/Base64.h"

#include <array>

namespace skv::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr int SKIP = -1;

constexpr std::array<int, 256> VALUES = [] {
    std::array<int, 256> values{};
    values.fill(SKIP);
    for (int i = 0; i < 64; ++i) values[ALPHABET[i]] = i;
    return values;
}();

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    unsigned pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = (pending & 0xFF) << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += ALPHABET[pending >> (bits - 6) & 63];
    }
    if (bits > 0) text += ALPHABET[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += PAD;
    return text;
}

std::string decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned pending = 0;
    int place = 0;
    for (const unsigned char character : text) {
        if (character == PAD && place >= 2) break;
        if (VALUES[character] == SKIP) continue;
        pending = (pending & 0xFF) << 6 | VALUES[character];
        if (place > 0) bytes += static_cast<char>(pending >> (6 - 2 * place));
        place = (place + 1) % 4;
    }
    return bytes;
}

}  // namespace skv::Base64
