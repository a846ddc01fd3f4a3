/*
 * Lets every kind of script value be read as a flag, a number or a text without failing, and looks
 * up and calls members of objects. Objects are held through a shared pointer, so a change made
 * through one copy of a value shows in the others.
 */
#include "platform/ScriptValue.h"

#include <stdexcept>

#include "platform/Text.h"

namespace platform {

ScriptValue::ScriptValue(ScriptObject object) : _value(std::make_shared<ScriptObject>(std::move(object))) {}

bool ScriptValue::flag() const {
    // Any text but the empty one is true, even "0" or "false". NaN is true as well, being unequal
    // to 0.
    return isText() ? !text().empty() : object() || number() != 0;
}

double ScriptValue::number() const {
    if (isNumber()) return std::get<double>(_value);
    if (isFlag()) return std::get<bool>(_value);
    // Text that does not parse counts as 0, as do none and objects.
    return isText() ? parseNumber(std::get<std::string>(_value)).value_or(0) : 0;
}

std::string ScriptValue::text() const {
    if (isText()) return std::get<std::string>(_value);
    if (isNumber()) return toText(std::get<double>(_value));
    if (isFlag()) return toText(std::get<bool>(_value));
    return isNone() ? "null" : "[object Object]";
}

ScriptObject* ScriptValue::object() const {
    const auto* shared = std::get_if<std::shared_ptr<ScriptObject>>(&_value);
    return shared ? shared->get() : nullptr;
}

ScriptValue ScriptObject::get(const std::string& name) const {
    const auto found = members.find(name);
    return found == members.end() ? ScriptValue() : found->second;
}

ScriptValue ScriptObject::callMethod(const std::string& name, const ScriptValues& arguments) const {
    // Holding a copy keeps the function alive even if the call replaces or removes that member.
    const ScriptValue method = get(name);
    if (!method.object() || !method.object()->body) throw std::invalid_argument("no such method: " + name);
    return method.object()->body(arguments);
}

ScriptValue argumentAt(const ScriptValues& arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index] : ScriptValue();
}

}  // namespace platform
