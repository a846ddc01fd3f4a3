#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ScriptValue.h"
#include "vantor/Numbers.h"

// Conversions between our types and the values on the wire to the publisher's library.
namespace skv::zentrae {

using platform::ScriptFunction;
using platform::ScriptObject;
using platform::ScriptValue;
using platform::ScriptValues;

using Text = std::string;
// A function that the library calls with the outcome of a request. It may be empty.
using Callback = ScriptFunction;

struct ByteBlock {
    std::string bytes;
};

template <class T>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<std::vector<T>> = true;
template <class T>
constexpr bool IS_OPTIONAL = false;
template <class T>
constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
ScriptValue toScript(T&& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (requires { value.expose(); }) {
        return value.expose();
    } else if constexpr (std::same_as<Plain, Callback>) {
        return value ? ScriptValue(ScriptObject::function(value)) : ScriptValue();
    } else if constexpr (std::same_as<Plain, ByteBlock>) {
        return ScriptObject::byteBlock(value.bytes);
    } else if constexpr (IS_LIST<Plain>) {
        return ScriptObject{.kind = ScriptObject::Kind::VECTOR, .items = {value.begin(), value.end()}};
    } else {
        return value;
    }
}

// A record names its `CLASS_NAME` and has `from(object)`. An optional record or list is none for any other value.
template <class T>
T fromScript(const ScriptValue& value) {
    const ScriptObject* object = value.object();
    if constexpr (std::same_as<T, ScriptValue>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value.flag();
    } else if constexpr (std::integral<T>) {
        return vantor::cut<T>(value.number());
    } else if constexpr (std::floating_point<T>) {
        return value.number();
    } else if constexpr (std::same_as<T, Text>) {
        return value.isNone() ? Text() : value.text();
    } else if constexpr (std::same_as<T, ByteBlock>) {
        return {object ? object->bytes : ""};
    } else if constexpr (IS_LIST<T>) {
        T list;
        if (!object) return list;
        for (const ScriptValue& item : object->items) list.push_back(fromScript<typename T::value_type>(item));
        return list;
    } else if constexpr (IS_OPTIONAL<T>) {
        using Held = typename T::value_type;
        if constexpr (IS_LIST<Held>) {
            if (!object || object->kind != ScriptObject::Kind::VECTOR) return std::nullopt;
        } else {
            if (!object || object->className != Held::CLASS_NAME) return std::nullopt;
        }
        return fromScript<Held>(value);
    } else {
        return object ? T::from(*object) : T{};
    }
}

// Converts to whatever it is assigned to, so that a record is read as a list of its fields' sources.
struct Converted {
    template <class T>
    operator T() const {
        return fromScript<T>(value);
    }

    ScriptValue value;
};

// The base of the interfaces that the library calls. It is handed a fixed table of methods, which go quiet once the
// object is gone.
class Exposed {
public:
    Exposed() = default;
    Exposed(const Exposed&) = delete;
    Exposed& operator=(const Exposed&) = delete;
    virtual ~Exposed() = default;

protected:
    template <class Class, class Result, class... Args>
    ScriptValue method(Result (Class::*member)(Args...)) {
        return ScriptObject::function(
            [object = static_cast<Class*>(this), member, life = std::weak_ptr(_life)](const ScriptValues& arguments) {
                return life.expired() ? ScriptValue()
                                      : invoke(object, member, arguments, std::index_sequence_for<Args...>());
            });
    }

private:
    template <class Class, class Result, class... Args, std::size_t... INDEX>
    static ScriptValue invoke(Class* object, Result (Class::*member)(Args...),
                              [[maybe_unused]] const ScriptValues& arguments, std::index_sequence<INDEX...>) {
        const auto call = [&] {
            return (object->*member)(fromScript<std::remove_cvref_t<Args>>(platform::argumentAt(arguments, INDEX))...);
        };
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return toScript(call());
        }
    }

    std::shared_ptr<bool> _life = std::make_shared<bool>();
};

}  // namespace skv::zentrae
