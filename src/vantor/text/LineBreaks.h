#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vantor {

// How far a character moves the pen; nothing when the font lacks it.
using GlyphStep = std::function<std::optional<double>(char16_t)>;

// The rising positions of the characters after which a row ends, for a box of the given width.
// Rows end at spaces, but not before "!", "?" or ":", and inside a word that is wider than the box.
// The last two characters never start a row, so a row can run a little past the box.
std::vector<std::size_t> findLineBreaks(std::u16string_view text, int width, const GlyphStep& stepOf);

}  // namespace vantor
