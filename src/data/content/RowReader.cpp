/*
 * Turns the cells of a row into numbers and text, each read using up one cell; reading past the
 * last one throws std::out_of_range.
 */
#include "data/content/RowReader.h"

#include "enums/Prelude.h"

namespace skv {

std::optional<int> RowReader::optionalWhole() {
    const std::optional<double> value = optionalReal();
    return value ? std::optional(cut(*value)) : std::nullopt;
}

std::optional<double> RowReader::optionalReal() {
    const platform::SqlValue& cell = _cells.at(_next++);
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&cell)) return *real;
    if (const auto* text = std::get_if<std::string>(&cell)) return platform::parseNumber(*text);
    return std::nullopt;
}

// Text is returned unchanged; for other cells optionalReal() does the step, so _next never moves
// twice.
std::string RowReader::text() {
    if (const auto* text = std::get_if<std::string>(&_cells.at(_next))) {
        ++_next;
        return *text;
    }
    const std::optional<double> number = optionalReal();
    return number ? platform::numberText(*number) : "";
}

}  // namespace skv
