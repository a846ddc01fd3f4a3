#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace platform {

// How much of a text from outside may become values. Reading costs time and memory in proportion to the text; these
// bound what a short text can still make the reader build: each element, even `{}`, takes far more memory than its
// bytes, and nesting takes the stack of whoever walks or copies the value later.
struct JsonLimits {
    // Values of every kind, arrays and objects included. The game's longest message, a request that names every
    // friend's id (at most 20,000 of them), holds five times fewer.
    static constexpr std::size_t MOST_ELEMENTS = 100'000;
    static constexpr int MOST_DEPTH = 16;

    std::size_t elements = MOST_ELEMENTS;
    // Arrays and objects inside one another: 1 for `[]`, 2 for `[{}]`.
    int depth = MOST_DEPTH;
};

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value that a text nobody vouches for spells, read in one pass, in time and memory linear in its length. Of
// keys that an object repeats, the last value holds, in the first one's place. Throws JsonError for anything that is
// no JSON, nests deeper or holds more elements than the limits allow; reading stops where it finds that out.
template <class Json>
Json readJson(std::string_view text, const JsonLimits& limits = {});

extern template nlohmann::json readJson(std::string_view, const JsonLimits&);
extern template nlohmann::ordered_json readJson(std::string_view, const JsonLimits&);

}  // namespace platform
