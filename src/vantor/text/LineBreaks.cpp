/*
 * Finds row ends in one pass by remembering the latest place where a row may end and the width
 * gathered since. A row that outgrows the box is cut at that candidate; a width of 0 leaves only
 * the newlines as breaks.
 */
#include "vantor/text/LineBreaks.h"

namespace vantor {

namespace {

constexpr std::size_t SHORTEST_TAIL = 2;

// French sets these signs off with a space, and they must stay with their word.
bool isBindingSpace(std::u16string_view rest) {
    return rest.starts_with(u" !") || rest.starts_with(u" ?") || rest.starts_with(u" :");
}

}  // namespace

std::vector<std::size_t> findLineBreaks(std::u16string_view text, int width, const GlyphStep& stepOf) {
    std::vector<std::size_t> breaks;
    double rowWidth = 0;
    std::size_t candidate = 0;
    double sinceCandidate = 0;
    bool needsCandidate = false;

    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == u'\n') {
            breaks.push_back(at);
            needsCandidate = true;
            rowWidth = 0;
        } else if (const std::optional<double> step = stepOf(text[at])) {
            rowWidth += *step;
            sinceCandidate += *step;
            if (width != 0 && rowWidth > width && text.size() - at > SHORTEST_TAIL) {
                if (!breaks.empty() && breaks.back() == candidate) {
                    needsCandidate = true;
                } else {
                    breaks.push_back(candidate);
                }
                // What follows the candidate opens the new row. With steps of 2 and a width of 10,
                // "ab cd ef gh" overflows at position 5, breaks at 2 and carries on with 6.
                rowWidth = sinceCandidate;
            }
        }
        if ((text[at] == u' ' || needsCandidate) && !isBindingSpace(text.substr(at))) {
            candidate = at;
            sinceCandidate = 0;
            needsCandidate = false;
        }
    }
    // Position 0 gets recorded when the first row overflows before any candidate was found.
    std::erase(breaks, 0);
    return breaks;
}

}  // namespace vantor
