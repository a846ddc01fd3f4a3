#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Http.h"

// Reading the social network's answers, which may be of any shape.
namespace platform::answers {

using Json = nlohmann::json;

// Null for a failure, and for anything but a shallow object.
inline Json parse(const HttpResponse& response) {
    constexpr int MAX_DEPTH = 6;
    if (!response.ok()) return {};
    Json answer = Json::parse(
        response.body, [](int depth, Json::parse_event_t, Json&) { return depth <= MAX_DEPTH; }, false);
    if (!answer.is_object()) return {};
    return answer;
}

// Null when there is none.
inline const Json& member(const Json& object, const char* name) {
    static const Json NONE;
    const auto found = object.find(name);
    return found == object.end() ? NONE : *found;
}

inline std::string text(const Json& object, const char* name) {
    const Json& value = member(object, name);
    return value.is_string() ? value.get<std::string>() : "";
}

inline double number(const Json& object, const char* name) {
    const Json& value = member(object, name);
    return value.is_number() ? value.get<double>() : 0;
}

}  // namespace platform::answers
