/*
 * Parses JSON into nlohmann::json or ordered_json under limits on depth and on the number of
 * values. The library's SAX parser sends events to a Builder: scalars go through add and
 * containers through open, and both reach place, which counts the value and puts it into the root
 * or the innermost open container. To stop the parse, the Builder answers false after noting a
 * reason in `_refusal`, which readJson then throws as a JsonError.
 */
#include "platform/Json.h"

#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Builds the value from the parser's events. Each container that is still open stays where it was put, since its
// parent takes nothing more until it has closed; so the pointers to them hold.
template <class Json>
class Builder {
public:
    using String = typename Json::string_t;

    // Both are held by reference, so they must outlive the builder.
    Builder(Json& root, const JsonLimits& limits) : _root(root), _limits(limits) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(typename Json::number_integer_t value) { return add(value); }
    bool number_unsigned(typename Json::number_unsigned_t value) { return add(value); }
    bool number_float(typename Json::number_float_t value, const String&) { return add(value); }
    bool string(String& value) { return add(std::move(value)); }
    // Only the binary formats have these.
    bool binary(typename Json::binary_t&) { return refuse("the text is no JSON"); }

    bool start_object(std::size_t) { return open(Json::value_t::object); }
    bool start_array(std::size_t) { return open(Json::value_t::array); }
    bool key(String& name) {
        // The name waits here until its value arrives, when place moves it into the object or
        // finds the member it repeats.
        _open.back().key = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const typename Json::exception&) {
        return refuse("the text is no JSON");
    }

    const char* refusal() const { return _refusal; }

private:
    // True for ordered_json, whose object is a vector of pairs with a `Container` type; false for
    // json, whose std::map has none.
    static constexpr bool KEEPS_ORDER = requires { typename Json::object_t::Container; };
    using Members = std::vector<std::pair<const String, Json>>;

    // Orders the places of an object's members by their keys, which stay in the members alone.
    struct ByKey {
        using is_transparent = void;
        // Places are indices rather than pointers, because the vector moves its members as it
        // grows.
        const String& at(std::size_t place) const { return (*members)[place].first; }
        bool operator()(std::size_t a, std::size_t b) const { return at(a) < at(b); }
        bool operator()(std::size_t a, std::string_view b) const { return at(a) < b; }
        bool operator()(std::string_view a, std::size_t b) const { return a < at(b); }
        const Members* members;
    };

    struct Open {
        Json* container;
        String key;
        // For an object that keeps its keys in order, and so would search them all for each new one: its members'
        // places, by key.
        std::set<std::size_t, ByKey> places;
    };

    bool refuse(const char* why) {
        // The first reason stands. Every path that answers false to the parser comes through here,
        // so refusal() is not null when a parse has failed.
        if (!_refusal) _refusal = why;
        return false;
    }

    bool add(Json value) { return place(std::move(value)) != nullptr; }

    bool open(typename Json::value_t kind) {
        // Checked before the container is placed. With a depth of 2, "[[1]]" passes and "[[[1]]]"
        // is refused at its third bracket.
        if (_open.size() >= static_cast<std::size_t>(_limits.depth)) return refuse("values are nested too deeply");
        Json* container = place(Json(kind));
        if (!container) return false;
        Open& opened = _open.emplace_back(Open{container});
        if constexpr (KEEPS_ORDER) {
            // The set can get its comparator only now, since the members it looks into exist once
            // the container has been placed.
            if (container->is_object()) opened.places = std::set<std::size_t, ByKey>(ByKey{&membersOf(*container)});
        }
        return true;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    Json* place(Json&& value) {
        // Containers count as well as scalars, and so do values that a repeated key later
        // replaces; keys do not. "[1,2]" counts as 3.
        if (++_elements > _limits.elements) {
            refuse("the text holds too many values");
            return nullptr;
        }
        if (_open.empty()) {
            // Nothing is open only for the outermost value, so this happens once in a parse.
            _root = std::move(value);
            return &_root;
        }
        Open& parent = _open.back();
        if (parent.container->is_array()) {
            auto& array = parent.container->template get_ref<typename Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        if constexpr (KEEPS_ORDER) {
            Members& members = membersOf(*parent.container);
            if (const auto found = parent.places.find(std::string_view(parent.key)); found != parent.places.end()) {
                // A repeated key keeps its first position and takes the last value:
                // {"a":1,"b":2,"a":3} gives a as 3, then b as 2.
                return &(members[*found].second = std::move(value));
            }
            // Appends to the underlying vector directly, since the ordered map's own insertion
            // would search all members for the key.
            Json* placed = &members.emplace_back(std::move(parent.key), std::move(value)).second;
            // Must follow the append: the set compares places by reading their keys from the
            // members.
            parent.places.insert(members.size() - 1);
            return placed;
        } else {
            auto& object = parent.container->template get_ref<typename Json::object_t&>();
            return &object.insert_or_assign(std::move(parent.key), std::move(value)).first->second;
        }
    }

    static Members& membersOf(Json& object) { return object.template get_ref<typename Json::object_t&>(); }

    Json& _root;
    const JsonLimits& _limits;
    std::vector<Open> _open;
    std::size_t _elements = 0;
    const char* _refusal = nullptr;
};

}  // namespace

template <class Json>
Json readJson(std::string_view text, const JsonLimits& limits) {
    Json root;
    Builder<Json> builder(root, limits);
    // The parser also refuses empty text and anything but white space after the value. On a throw
    // the half-built root is dropped.
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) throw JsonError(builder.refusal());
    return root;
}

// The template's body is visible only here, so each type that callers use needs its own
// instantiation.
template nlohmann::json readJson(std::string_view, const JsonLimits&);
template nlohmann::ordered_json readJson(std::string_view, const JsonLimits&);

}  // namespace platform
