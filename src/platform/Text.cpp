/*
 * Converts between numbers, UTF-8 and UTF-16, and cuts, joins and trims text. Both UTF conversions
 * go through single code points: takeCodePoint() and appendUtf8() handle the UTF-8 side, while
 * toUtf16() and toUtf8() deal with surrogate pairs themselves. Nothing here keeps state between
 * calls.
 */
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATES_END = 0xE000;
constexpr char32_t SUPPLEMENTARY = 0x10000;

bool isSurrogate(char32_t code) {
    return code >= HIGH_SURROGATES && code < SURROGATES_END;
}

// Moves 26 letters from one case to the other. Bytes outside that range stay as they are, so UTF-8
// sequences come through whole.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

// Takes one character off the front of the text.
char32_t takeCodePoint(std::string_view& text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF are trailing bytes, 0xC0 and 0xC1 could begin only overlong forms, and anything
    // above 0xF4 would pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three trailing
    // bytes. For E2 82 AC the code goes 0x2, 0x82, 0x20AC.
    char32_t code = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that does not fit is left in the text, so it is read again as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 3> SMALLEST = {0x80, 0x800, SUPPLEMENTARY};
    // Refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
    return code < SMALLEST[trailing - 1] || code > 0x10FFFF || isSurrogate(code) ? REPLACEMENT : code;
}

void appendUtf8(std::string& text, char32_t code) {
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < SUPPLEMENTARY ? 2 : 3;
    constexpr std::array<char32_t, 4> LEAD = {0, 0xC0, 0xE0, 0xF0};
    // 0x20AC has two trailing bytes, so the lead is 0xE0 | 0x2 = 0xE2, and the loop adds 0x82 and
    // 0xAC.
    text += static_cast<char>(LEAD[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero ends here too; to_chars would write it as "-0".
    if (value == 0) return "0";
    // Outside this range the exponent form is used, so 1e21 gives "1e+21" and not 22 digits.
    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 48> digits;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, format).ptr};
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it leaves the text in one piece. "a,b,"
    // split at "," gives "a", "b" and "".
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    // When nothing but space was there, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

std::string asciiLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string asciiUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Refuses "12px" because reading stops early, and "inf" because from_chars accepts it as a
    // number.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string units;
    while (!utf8.empty()) {
        const char32_t code = takeCodePoint(utf8);
        if (code < SUPPLEMENTARY) {
            units += static_cast<char16_t>(code);
        } else {
            // 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00. The low half needs no
            // subtraction, as the lowest ten bits of 0x10000 are zero.
            units += static_cast<char16_t>(HIGH_SURROGATES + ((code - SUPPLEMENTARY) >> 10));
            units += static_cast<char16_t>(LOW_SURROGATES + (code & 0x3FF));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string text;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        const char32_t next = i + 1 < utf16.size() ? utf16[i + 1] : 0;
        // A high half at the very end sees 0 as its neighbour, fails this test and becomes U+FFFD
        // below.
        if (isSurrogate(code) && code < LOW_SURROGATES && isSurrogate(next) && next >= LOW_SURROGATES) {
            code = SUPPLEMENTARY + ((code - HIGH_SURROGATES) << 10) + (next - LOW_SURROGATES);
            ++i;
        }
        appendUtf8(text, isSurrogate(code) ? REPLACEMENT : code);
    }
    return text;
}

}  // namespace platform
