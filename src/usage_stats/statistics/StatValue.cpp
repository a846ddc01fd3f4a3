/*
 * Builds JSON text from the inside out: each value already holds its finished text, so objects and
 * arrays only join what their parts carry.
 */
#include "usage_stats/statistics/StatValue.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Text.h"

namespace skv {

using platform::concat;

// Invalid UTF-8 is replaced by the replacement character, where the library's default would throw.
StatValue::StatValue(std::string_view text)
    : _json(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {}

std::string StatValue::encode(double number) {
    // JSON has no text for NaN or infinity.
    return std::isfinite(number) ? platform::numberText(number) : "null";
}

StatValue StatValue::object(const StatFields& fields) {
    std::vector<std::string> members;
    // The key goes through StatValue too, which quotes and escapes it.
    for (const auto& [key, value] : fields) members.push_back(concat(StatValue(key).json(), ':', value.json()));
    StatValue result;
    result._json = concat('{', platform::join(members, ","), '}');
    return result;
}

StatValue StatValue::array(const std::vector<StatValue>& items) {
    std::vector<std::string> elements;
    for (const StatValue& item : items) elements.push_back(item.json());
    StatValue result;
    result._json = concat('[', platform::join(elements, ","), ']');
    return result;
}

}  // namespace skv
