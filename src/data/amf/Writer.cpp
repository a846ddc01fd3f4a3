#include <bit>
#include <memory_resource>
#include <string_view>
#include <unordered_map>

#include "data/amf/Amf.h"

namespace skv::amf {

namespace {

class Writer {
public:
    void value(const Value& value) {
        std::visit([this](const auto& held) { put(held); }, value);
    }

    std::string bytes;

private:
    void put(std::monostate) { marker(Marker::NULL_VALUE); }

    void put(bool flag) { marker(flag ? Marker::TRUE_VALUE : Marker::FALSE_VALUE); }

    void put(std::int32_t whole) {
        if (whole < MIN_INTEGER || whole > MAX_INTEGER) return put(static_cast<double>(whole));
        marker(Marker::INTEGER);
        u29(static_cast<std::uint32_t>(whole) & 0x1fffffff);
    }

    void put(double real) {
        marker(Marker::DOUBLE);
        rawDouble(real);
    }

    void put(const std::string& words) {
        marker(Marker::STRING);
        text(words);
    }

    void put(const Node* node) {
        marker(node->kind);
        if (referred(_nodes, node, 1, 0)) return;
        switch (node->kind) {
            case Marker::OBJECT: return object(*node);
            case Marker::DATE: length(0); return rawDouble(std::get<double>(node->items.at(0)));
            case Marker::ARRAY:
                length(node->items.size());
                namedValues(*node);
                break;
            case Marker::DICTIONARY:
                length(node->items.size() / 2);
                byte(0);  // the keys are not weak
                break;
            default:
                length(node->items.size());
                byte(node->fixed);
                if (node->kind == Marker::OBJECT_VECTOR) text(node->alias);
        }
        for (const Value& item : node->items) element(node->kind, item);
    }

    void element(Marker container, const Value& item) {
        if (container == Marker::INT_VECTOR) return bigEndian(std::get<std::int32_t>(item), 4);
        if (container == Marker::UINT_VECTOR) return bigEndian(static_cast<std::uint32_t>(std::get<double>(item)), 4);
        if (container == Marker::DOUBLE_VECTOR) return rawDouble(std::get<double>(item));
        value(item);
    }

    // A record is sealed: its member names are written once per class. An anonymous object names each member.
    void object(const Node& node) {
        const bool sealed = !node.alias.empty();
        if (!referred(_traits, std::string_view(node.alias), 2, 0b01)) {
            u29(sealed ? node.members.size() << 4 | 0b0011 : 0b1011);
            text(node.alias);
            if (sealed) {
                for (const auto& member : node.members) text(member.first);
            }
        }
        if (!sealed) return namedValues(node);
        for (const auto& member : node.members) value(member.second);
    }

    // The empty name ends the list, so no member can bear it.
    void namedValues(const Node& node) {
        for (const auto& [name, member] : node.members) {
            if (name.empty()) continue;
            text(name);
            value(member);
        }
        text({});
    }

    void text(const std::string& words) {
        if (!words.empty() && referred(_strings, std::string_view(words), 1, 0)) return;
        length(words.size());
        bytes += words;
    }

    // Writes the index of a key that the table knows, above its flag bits; otherwise enters the key.
    template <class Key>
    bool referred(std::pmr::unordered_map<Key, std::size_t>& table, const Key& key, int flagBits, unsigned flags) {
        const auto [entry, isNew] = table.try_emplace(key, table.size());
        if (!isNew) u29(entry->second << flagBits | flags);
        return !isNew;
    }

    void length(std::size_t count) { u29(count << 1 | 1); }

    // Up to three bytes of seven bits, or those and a fourth of eight.
    void u29(std::size_t number) {
        if (number >> 29) throw Error("a value is too long");
        const bool fourBytes = number >> 21;
        const std::size_t leading = number >> (fourBytes ? 8 : 7);
        for (int shift = 14; shift >= 0; shift -= 7) {
            if (fourBytes || leading >> shift) byte(leading >> shift | 0x80);
        }
        byte(fourBytes ? number : number & 0x7f);
    }

    void rawDouble(double real) { bigEndian(std::bit_cast<std::uint64_t>(real), 8); }

    void bigEndian(std::uint64_t bits, int size) {
        while (size-- > 0) byte(bits >> 8 * size);
    }

    void marker(Marker kind) { byte(static_cast<std::uint8_t>(kind)); }
    void byte(std::uint64_t bits) { bytes += static_cast<char>(bits & 0xff); }

    // The tables only grow, and go all at once with the writer.
    std::pmr::monotonic_buffer_resource _arena;
    // The keys are views of the nodes' own texts, which outlive the writer.
    std::pmr::unordered_map<std::string_view, std::size_t> _strings{&_arena};
    std::pmr::unordered_map<std::string_view, std::size_t> _traits{&_arena};
    std::pmr::unordered_map<const Node*, std::size_t> _nodes{&_arena};
};

}  // namespace

std::string write(const Value& value) {
    Writer writer;
    writer.value(value);
    return std::move(writer.bytes);
}

}  // namespace skv::amf
