/*
 * Decodes one AMF3 value, with all that it holds, by recursive descent over a view of the bytes
 * that shrinks from the front. Strings, class traits and nodes are numbered as they first appear,
 * each in a table of its own, and later references are indices into these tables, so the order of
 * reading must match the order of writing. Nodes go into the caller's deque, and a running weight
 * is charged for content and references alike. A failure throws Error and ends the whole read.
 */
#include <algorithm>
#include <bit>
#include <optional>

#include "data/amf/Amf.h"

namespace skv::amf {

namespace {

// Each nested node takes several stack frames, so this bounds the recursion: 32 levels pass and
// the next one throws.
constexpr int MAX_DEPTH = 32;

class Reader {
public:
    Reader(std::string_view bytes, Nodes& nodes, std::span<const std::string_view> aliases, std::size_t maxWeight)
        : _rest(bytes), _nodes(nodes), _aliases(aliases), _maxWeight(maxWeight) {}

    Value value() {
        spend(sizeof(Value));
        switch (const auto kind = static_cast<Marker>(bigEndian(1))) {
            case Marker::UNDEFINED:
            case Marker::NULL_VALUE: return {};
            case Marker::FALSE_VALUE:
            case Marker::TRUE_VALUE: return kind == Marker::TRUE_VALUE;
            // The shifts carry bit 28, the sign of a 29-bit integer, up to bit 31 and back:
            // 0x1fffffff becomes 0xfffffff8 and then -1.
            case Marker::INTEGER: return static_cast<std::int32_t>(u29() << 3) >> 3;
            case Marker::DOUBLE: return rawDouble();
            case Marker::STRING: return text();
            default: return node(kind);
        }
    }

private:
    struct Traits {
        std::string_view alias;
        std::vector<std::string> names;
        bool dynamic;
    };

    struct Known {
        const Node* node;
        // None while the node is still being read.
        std::optional<std::size_t> weight;
    };

    const Node* node(Marker kind) {
        const std::uint32_t header = u29();
        if (!(header & 1)) {
            const Known& known = entry(_known, header >> 1);
            // Without a weight the target is an ancestor that is still being filled, and pointing
            // to it would close a cycle.
            if (!known.weight) throw Error("a value contains itself");
            if (known.node->kind != kind) throw Error("a reference is of the wrong kind");
            // The target's whole weight is charged again, so a few bytes of references cannot
            // stand for an endlessly large tree.
            spend(*known.weight);
            return known.node;
        }
        if (++_depth > MAX_DEPTH) throw Error("values are nested too deeply");
        // Filling the node enters its children too and may move the vector, so the entry is found
        // again by index. The node itself stays in place while the deque grows.
        const std::size_t index = _known.size();
        const std::size_t weightBefore = _weight;
        spend(sizeof(Node));
        Node& made = _nodes.emplace_back(Node{kind});
        _known.push_back({&made});
        fill(made, header >> 1);
        _known[index].weight = _weight - weightBefore;
        --_depth;
        return &made;
    }

    // `count` is the header without its low bit: a number of elements, a dictionary's number of
    // pairs, or an object's flags. A date ignores it.
    void fill(Node& node, std::uint32_t count) {
        switch (node.kind) {
            case Marker::OBJECT: return object(node, count);
            case Marker::DATE: return node.items.push_back(rawDouble());
            case Marker::ARRAY: namedValues(node); break;
            case Marker::DICTIONARY:
                take(1);  // whether the keys are weak
                count *= 2;
                break;
            case Marker::INT_VECTOR:
            case Marker::UINT_VECTOR:
            case Marker::DOUBLE_VECTOR:
            case Marker::OBJECT_VECTOR:
                node.fixed = bigEndian(1);
                if (node.kind == Marker::OBJECT_VECTOR) node.alias = alias();
                break;
            default: throw Error("a value is of an unknown kind");
        }
        while (count-- > 0) node.items.push_back(element(node.kind));
    }

    Value element(Marker container) {
        spend(sizeof(Value));
        if (container == Marker::INT_VECTOR) return static_cast<std::int32_t>(bigEndian(4));
        if (container == Marker::UINT_VECTOR) return static_cast<double>(bigEndian(4));
        if (container == Marker::DOUBLE_VECTOR) return rawDouble();
        return value();
    }

    // The flags say from the lowest bit up whether the traits are new, custom-encoded and dynamic;
    // the number of names follows. The writer's header 0b100011, for a record of two members,
    // arrives here as 0b10001: new, not dynamic, two names.
    void object(Node& node, std::uint32_t flags) {
        const Traits& traits = flags & 1 ? newTraits(flags) : entry(_traits, flags >> 1);
        node.alias = traits.alias;
        for (const std::string& name : traits.names) {
            spend(sizeof(std::string) + name.size());
            node.members.emplace_back(name, value());
        }
        if (traits.dynamic) namedValues(node);
    }

    const Traits& newTraits(std::uint32_t flags) {
        if (flags & 0b010) throw Error("an object has a form of its own");
        Traits& traits = _traits.emplace_back(Traits{alias(), {}, (flags & 0b100) != 0});
        for (std::uint32_t count = flags >> 3; count > 0; --count) traits.names.push_back(text());
        return traits;
    }

    void namedValues(Node& node) {
        for (std::string name = text(); !name.empty(); name = text()) node.members.emplace_back(name, value());
    }

    std::string_view alias() {
        const std::string name = text();
        if (name.empty() || name == "*") return {};
        const auto found = std::ranges::find(_aliases, name);
        if (found == _aliases.end()) throw Error("a class is not registered");
        return *found;
    }

    std::string text() {
        const std::uint32_t header = u29();
        const std::string_view words = header & 1 ? take(header >> 1) : entry(_strings, header >> 1);
        // The empty string is never entered, as counting it would shift the indices of later
        // strings. The entries are views of the input, which must outlive the reader.
        if (header & 1 && !words.empty()) _strings.push_back(words);
        spend(sizeof(std::string) + words.size());
        return std::string(words);
    }

    template <class Table>
    static const typename Table::value_type& entry(const Table& table, std::size_t index) {
        if (index >= table.size()) throw Error("a reference leads nowhere");
        return table[index];
    }

    // Seven bits come from each byte while the high bit is set, but a fourth byte gives all eight:
    // 0x81 0x00 is 1 << 7 | 0, or 128.
    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint64_t byte = bigEndian(1);
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80) return number;
        }
        return number << 8 | bigEndian(1);
    }

    double rawDouble() { return std::bit_cast<double>(bigEndian(8)); }

    std::uint64_t bigEndian(std::size_t size) {
        std::uint64_t bits = 0;
        for (const unsigned char byte : take(size)) bits = bits << 8 | byte;
        return bits;
    }

    std::string_view take(std::size_t size) {
        if (size > _rest.size()) throw Error("the data ends too soon");
        return std::exchange(_rest, _rest.substr(size)).substr(0, size);
    }

    void spend(std::size_t weight) {
        _weight += weight;
        if (_weight > _maxWeight) throw Error("the data is too large");
    }

    std::string_view _rest;
    Nodes& _nodes;
    std::span<const std::string_view> _aliases;
    std::size_t _maxWeight;
    std::vector<std::string_view> _strings;
    // A deque, because `object` holds a reference to its traits while nested objects add more.
    std::deque<Traits> _traits;
    std::vector<Known> _known;
    std::size_t _weight = 0;
    int _depth = 0;
};

}  // namespace

Value read(std::string_view bytes, Nodes& nodes, std::span<const std::string_view> aliases, std::size_t maxWeight) {
    return Reader(bytes, nodes, aliases, maxWeight).value();
}

}  // namespace skv::amf
