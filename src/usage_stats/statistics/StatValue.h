#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace skv {

class StatValue;

// The free-form part of an event: `{{"cost", 3}, {"source", name}}`.
using StatFields = std::map<std::string, StatValue>;

// A value inside a statistics event, held as its JSON text.
class StatValue {
public:
    StatValue() = default;
    StatValue(std::nullptr_t) {}
    StatValue(bool flag) : _json(flag ? "true" : "false") {}
    template <class Number>
    requires std::is_arithmetic_v<Number> StatValue(Number number) : _json(encode(static_cast<double>(number))) {}
    StatValue(std::string_view text);
    StatValue(const std::string& text) : StatValue(std::string_view(text)) {}
    StatValue(const char* text) : StatValue(std::string_view(text)) {}
    template <class T>
    StatValue(const std::optional<T>& value) : StatValue(value ? StatValue(*value) : StatValue()) {}

    static StatValue object(const StatFields& fields);
    static StatValue array(const std::vector<StatValue>& items);

    const std::string& json() const { return _json; }

private:
    static std::string encode(double number);

    std::string _json = "null";
};

}  // namespace skv
