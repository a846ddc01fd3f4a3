#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory_resource>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "data/amf/Amf.h"
#include "data/records/Record.h"

namespace skv {

// One pass between records and AMF values, in either direction. It remembers what it has met, so that an object with
// several holders stays one object.
struct Transfer {
    amf::Node& add(amf::Marker kind, std::string_view alias = {}) {
        return nodes.emplace_back(amf::Node{kind, std::string(alias)});
    }

    amf::Nodes nodes;
    // The tables only grow, and go all at once with the pass.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_map<const RefCounted*, amf::Value> written{&arena};
    std::map<const amf::Node*, Ref<RefCounted>> restored;
    // How many members the last record of each class had: the next one of its class has as many.
    std::pmr::unordered_map<std::string_view, std::size_t> membersOfClass{&arena};
};

// How values of one type are saved: `write(transfer, value)` and `read(transfer, saved)`, which throws amf::Error.
template <class T>
struct Form;

// What a record names its fields to. Reading leaves a field at its default when its member is missing or null.
class Fields {
public:
    static Fields writing(Transfer& transfer, amf::Node& node) { return {transfer, &node, nullptr}; }
    static Fields reading(Transfer& transfer, const amf::Node& node) { return {transfer, nullptr, &node}; }

    template <class T>
    void operator()(std::string_view name, T& field) {
        as<Form<T>>(name, field);
    }

    // For a field that is not saved in its type's usual form.
    template <class SavedForm, class T>
    void as(std::string_view name, T& field) {
        if (_target) {
            _target->members.emplace_back(name, SavedForm::write(_transfer, field));
        } else if (const amf::Value* saved = find(name)) {
            field = SavedForm::read(_transfer, *saved);
        }
    }

    bool isReading() const { return _source; }

private:
    Fields(Transfer& transfer, amf::Node* target, const amf::Node* source)
        : _transfer(transfer), _target(target), _source(source) {}

    const amf::Value* find(std::string_view name) const {
        for (const auto& member : _source->members) {
            if (member.first == name && !std::holds_alternative<std::monostate>(member.second)) return &member.second;
        }
        return nullptr;
    }

    Transfer& _transfer;
    amf::Node* _target;
    const amf::Node* _source;
};

// Each of these throws amf::Error for a value of another kind.
template <class T>
const T& expect(const amf::Value& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw amf::Error("a member is of the wrong type");
}
const amf::Node& expectNode(const amf::Value& value, amf::Marker kind);
double expectNumber(const amf::Value& value);
double expectNumber(const amf::Value& value, double lowest, double highest);

amf::Value writeRecord(Transfer& transfer, const Record* record);
Ref<Record> readRecord(Transfer& transfer, const amf::Value& value);

template <class T>
struct PlainForm {
    static amf::Value write(Transfer&, const T& value) { return value; }
    static T read(Transfer&, const amf::Value& value) { return expect<T>(value); }
};

template <>
struct Form<bool> : PlainForm<bool> {};

template <>
struct Form<std::string> : PlainForm<std::string> {};

template <>
struct Form<double> {
    // What reading would refuse is never written: one stray number must not cost the whole save.
    static amf::Value write(Transfer&, double value) { return std::isfinite(value) ? value : 0.0; }
    static double read(Transfer&, const amf::Value& value) {
        return expectNumber(value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    }
};

// A 32-bit number, signed or not.
template <class Whole>
struct WholeForm {
    static amf::Value write(Transfer&, Whole value) {
        if (std::in_range<std::int32_t>(value)) return static_cast<std::int32_t>(value);
        return static_cast<double>(value);
    }
    static Whole read(Transfer&, const amf::Value& value) {
        return cut<Whole>(expectNumber(value, std::numeric_limits<Whole>::min(), std::numeric_limits<Whole>::max()));
    }
};

template <>
struct Form<int> : WholeForm<int> {};

template <>
struct Form<std::uint32_t> : WholeForm<std::uint32_t> {};

// A time is saved as a double. The bound keeps all sums and differences of times from overflowing.
template <>
struct Form<Millis> {
    static constexpr double LATEST = 8.64e15;

    static amf::Value write(Transfer&, Millis time) { return std::clamp(static_cast<double>(time), -LATEST, LATEST); }
    static Millis read(Transfer&, const amf::Value& value) { return cut<Millis>(expectNumber(value, -LATEST, LATEST)); }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct Form<Enum> {
    static amf::Value write(Transfer&, Enum value) { return static_cast<std::int32_t>(value); }
    static Enum read(Transfer& transfer, const amf::Value& value) {
        return static_cast<Enum>(Form<int>::read(transfer, value));
    }
};

// No text is saved as null, and no number as NaN.
template <class T>
struct Form<std::optional<T>> {
    static amf::Value write(Transfer& transfer, const std::optional<T>& value) {
        if (value) return Form<T>::write(transfer, *value);
        return std::is_arithmetic_v<T> ? amf::Value(std::numeric_limits<double>::quiet_NaN()) : amf::Value();
    }
    static std::optional<T> read(Transfer& transfer, const amf::Value& value) {
        if (std::is_arithmetic_v<T> && std::isnan(expectNumber(value))) return std::nullopt;
        return Form<T>::read(transfer, value);
    }
};

template <std::derived_from<Record> R>
struct Form<Ref<R>> {
    static amf::Value write(Transfer& transfer, const Ref<R>& record) { return writeRecord(transfer, record); }
    static Ref<R> read(Transfer& transfer, const amf::Value& value) {
        if (R* record = as<R>(readRecord(transfer, value))) return record;
        throw amf::Error("a record is of the wrong class");
    }
};

// An array or a vector.
template <class T, amf::Marker KIND>
struct ListForm {
    static amf::Value write(Transfer& transfer, const std::vector<T>& list, std::string_view elementAlias = {}) {
        amf::Node& node = transfer.add(KIND, elementAlias);
        node.items.reserve(list.size());
        for (const T& item : list) node.items.push_back(Form<T>::write(transfer, item));
        return &node;
    }
    static std::vector<T> read(Transfer& transfer, const amf::Value& value) {
        std::vector<T> list;
        for (const amf::Value& item : expectNode(value, KIND).items) list.push_back(Form<T>::read(transfer, item));
        return list;
    }
};

// A map, or a list of pairs.
template <class Table, class Key, class T>
struct DictionaryForm {
    static amf::Value write(Transfer& transfer, const Table& table) {
        amf::Node& node = transfer.add(amf::Marker::DICTIONARY);
        node.items.reserve(2 * table.size());
        for (const auto& [key, value] : table) {
            node.items.push_back(Form<Key>::write(transfer, key));
            node.items.push_back(Form<T>::write(transfer, value));
        }
        return &node;
    }
    static Table read(Transfer& transfer, const amf::Value& value) {
        const auto& items = expectNode(value, amf::Marker::DICTIONARY).items;
        Table table;
        for (std::size_t i = 0; i < items.size(); i += 2) {
            table.insert(table.end(), {Form<Key>::read(transfer, items[i]), Form<T>::read(transfer, items[i + 1])});
        }
        return table;
    }
};

template <class Key, class T>
struct Form<std::map<Key, T>> : DictionaryForm<std::map<Key, T>, Key, T> {};

// A struct that is saved as an anonymous object, whose Form has `describe(fields, value)`.
template <class T>
struct AnonymousForm {
    static amf::Value write(Transfer& transfer, T value) {
        amf::Node& node = transfer.add(amf::Marker::OBJECT);
        Fields fields = Fields::writing(transfer, node);
        Form<T>::describe(fields, value);
        return &node;
    }
    static T read(Transfer& transfer, const amf::Value& saved) {
        Fields fields = Fields::reading(transfer, expectNode(saved, amf::Marker::OBJECT));
        T value{};
        Form<T>::describe(fields, value);
        return value;
    }
};

}  // namespace skv
