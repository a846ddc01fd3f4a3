#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Action Message Format, version 3: the bytes of a save, and the values that they spell.
namespace skv::amf {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The byte that opens each value.
enum class Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    FALSE_VALUE = 0x02,
    TRUE_VALUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0a,
    INT_VECTOR = 0x0d,
    UINT_VECTOR = 0x0e,
    DOUBLE_VECTOR = 0x0f,
    OBJECT_VECTOR = 0x10,
    DICTIONARY = 0x11,
};

// Integers have 29 bits; what lies outside them travels as a double.
inline constexpr std::int32_t MAX_INTEGER = (1 << 28) - 1;
inline constexpr std::int32_t MIN_INTEGER = -(1 << 28);

struct Node;
using Value = std::variant<std::monostate, bool, std::int32_t, double, std::string, const Node*>;

// A value with an identity: written once, and referred to wherever it stands again.
struct Node {
    Marker kind;
    // An object's class or a vector's element type. An anonymous object has none.
    std::string alias;
    std::vector<std::pair<std::string, Value>> members;
    // The elements of an array or vector, a dictionary's keys and values in turn, or a date's one time.
    std::vector<Value> items;
    // A vector whose length cannot change.
    bool fixed = false;
};

// Owns the nodes that values point to.
using Nodes = std::deque<Node>;

// The memory that a saved game may stand for once every reference in it is spelt out.
inline constexpr std::size_t MAX_WEIGHT = 64 << 20;

std::string write(const Value& value);

// Reads the value at the start of bytes that nobody vouches for. Throws Error for a class that is not among the
// aliases, a value that contains itself, and anything malformed, too deep, or heavier than `maxWeight` bytes with every
// reference spelt out.
Value read(std::string_view bytes, Nodes& nodes, std::span<const std::string_view> aliases,
           std::size_t maxWeight = MAX_WEIGHT);

}  // namespace skv::amf
