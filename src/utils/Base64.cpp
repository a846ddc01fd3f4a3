/*
 * Converts bytes to Base64 text and back by regrouping 8-bit units into 6-bit ones, with padding
 * written by encode() and accepted but not required by decode().
 */
#include "utils/Base64.h"

#include <array>

namespace skv::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr int SKIP = -1;

// Built at compile time, with an entry for each unsigned char, so a lookup needs no range check.
constexpr std::array<int, 256> VALUES = [] {
    std::array<int, 256> values{};
    values.fill(SKIP);
    for (int i = 0; i < 64; ++i) values[ALPHABET[i]] = i;
    return values;
}();

}  // namespace

std::string encode(std::string_view bytes) {
    // Rounds up to whole groups, so 4 bytes get 8 characters. Filling with the padding first means
    // only real characters need writing.
    std::string text((bytes.size() + 2) / 3 * 4, PAD);
    char* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    // Three bytes make four characters.
    for (; left >= 3; left -= 3, in += 3) {
        const unsigned group = unsigned{in[0]} << 16 | unsigned{in[1]} << 8 | in[2];
        for (int shift = 18; shift >= 0; shift -= 6) *out++ = ALPHABET[group >> shift & 63];
    }
    // The one or two bytes left over make two or three, and the padding stays.
    if (left > 0) {
        const unsigned group = unsigned{in[0]} << 16 | (left > 1 ? unsigned{in[1]} << 8 : 0);
        // One byte left stops at shift 12 and two at shift 6. The single byte "M" (77) gives 19
        // and 16, hence "TQ==".
        for (int shift = 18; shift >= 18 - 6 * static_cast<int>(left); shift -= 6)
            *out++ = ALPHABET[group >> shift & 63];
    }
    return text;
}

std::string decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned pending = 0;
    int place = 0;
    for (const unsigned char character : text) {
        // Padding can only end a group that has two characters; an earlier one is skipped like
        // other foreign characters, such as line breaks.
        if (character == PAD && place >= 2) break;
        if (VALUES[character] == SKIP) continue;
        pending = (pending & 0xFF) << 6 | VALUES[character];
        // The first character of a group completes no byte. For "TQ" the second one makes 19 * 64
        // + 16 = 1232, and shifting by 4 gives 77, "M" again.
        if (place > 0) bytes += static_cast<char>(pending >> (6 - 2 * place));
        place = (place + 1) % 4;
    }
    return bytes;
}

}  // namespace skv::Base64
