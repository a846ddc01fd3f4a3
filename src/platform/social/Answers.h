#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Http.h"
#include "platform/Json.h"

// Reading the social network's answers, which may be of any shape.
namespace platform::answers {

using Json = nlohmann::json;

// Null for a failure, and for anything but a shallow object within the reader's limits.
inline Json parse(const HttpResponse& response) {
    constexpr int MAX_DEPTH = 6;
    if (!response.ok()) return {};
    Json answer;
    try {
        answer = readJson<Json>(response.body, {.depth = MAX_DEPTH});
    } catch (const JsonError&) {
        return {};
    }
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
