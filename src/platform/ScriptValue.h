#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct ScriptObject;

// A value on the wire to a native extension or a hosting page: none, a flag, a number, a text or an object.
class ScriptValue {
public:
    ScriptValue() = default;
    ScriptValue(bool flag) : _value(flag) {}
    ScriptValue(int number) : _value(static_cast<double>(number)) {}
    ScriptValue(unsigned number) : _value(static_cast<double>(number)) {}
    ScriptValue(double number) : _value(number) {}
    ScriptValue(const char* text) : _value(std::string(text)) {}
    ScriptValue(std::string text) : _value(std::move(text)) {}
    ScriptValue(ScriptObject object);

    bool isNone() const { return std::holds_alternative<std::monostate>(_value); }
    bool isFlag() const { return std::holds_alternative<bool>(_value); }
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }

    // Any value converts: none is false, 0 and "null".
    bool flag() const;
    double number() const;
    std::string text() const;
    // Copies of a value share their object. Null when the value is no object.
    ScriptObject* object() const;

    // Objects are equal only to themselves.
    bool operator==(const ScriptValue&) const = default;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<ScriptObject>> _value;
};

using ScriptValues = std::vector<ScriptValue>;
using ScriptFunction = std::function<ScriptValue(const ScriptValues&)>;

struct ScriptObject {
    enum class Kind { PLAIN, FUNCTION, ARRAY, VECTOR, BYTES, BITMAP };

    static ScriptObject function(ScriptFunction body) { return {.kind = Kind::FUNCTION, .body = std::move(body)}; }
    static ScriptObject array(ScriptValues items = {}) { return {.kind = Kind::ARRAY, .items = std::move(items)}; }
    static ScriptObject byteBlock(std::string bytes) { return {.kind = Kind::BYTES, .bytes = std::move(bytes)}; }

    // None when there is no such member.
    ScriptValue get(const std::string& name) const;
    // Only members that are functions can be called, so the other side reaches nothing that it was not given.
    ScriptValue callMethod(const std::string& name, const ScriptValues& arguments = {}) const;

    Kind kind = Kind::PLAIN;
    std::string className;
    std::map<std::string, ScriptValue> members;
    ScriptFunction body;
    ScriptValues items;
    // A byte block's bytes, or a bitmap's pixels row by row as alpha, red, green, blue.
    std::string bytes;
    int width = 0;
    int height = 0;
};

// None where the caller gave too few.
ScriptValue argumentAt(const ScriptValues& arguments, std::size_t index);

}  // namespace platform
