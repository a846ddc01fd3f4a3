#include "server/Http.h"

#include <optional>

#include "platform/Log.h"
#include "platform/Text.h"

namespace server {

namespace {

constexpr int NOT_FOUND = 404;
constexpr int FAILED = 500;

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::string decodeUrl(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    const std::string_view special = plusIsSpace ? "%+" : "%";
    std::size_t done = 0;
    // Bodies are large and mostly plain, so the plain runs are copied whole.
    for (std::size_t at = text.find_first_of(special); at != std::string_view::npos;
         at = text.find_first_of(special, done)) {
        decoded.append(text.substr(done, at - done));
        done = at + 1;
        if (text[at] == '+') {
            decoded += ' ';
            continue;
        }
        const auto high = at + 2 < text.size() ? hexDigit(text[at + 1]) : std::nullopt;
        const auto low = high ? hexDigit(text[at + 2]) : std::nullopt;
        if (low) {
            decoded += static_cast<char>(*high * 16 + *low);
            done = at + 3;
        } else {
            decoded += '%';
        }
    }
    decoded.append(text.substr(done));
    return decoded;
}

Params decodeForm(std::string_view form) {
    Params fields;
    while (!form.empty()) {
        const std::size_t end = std::min(form.find('&'), form.size());
        const std::string_view field = form.substr(0, end);
        form.remove_prefix(std::min(end + 1, form.size()));
        if (field.empty()) continue;
        const std::size_t equals = std::min(field.find('='), field.size());
        const std::string_view value = field.substr(std::min(equals + 1, field.size()));
        fields.emplace(decodeUrl(field.substr(0, equals), true), decodeUrl(value, true));
    }
    return fields;
}

std::string Request::get_header_value(std::string_view name) const {
    const std::string wanted = platform::asciiLower(name);
    for (const auto& [key, value] : headers) {
        if (platform::asciiLower(key) == wanted) return value;
    }
    return "";
}

std::string Request::get_param_value(const std::string& name) const {
    const auto found = params.find(name);
    return found == params.end() ? "" : found->second;
}

void Router::get(const std::string& pattern, Handler handler) {
    _routes.push_back({"GET", std::regex(pattern), std::move(handler)});
}

void Router::post(const std::string& pattern, Handler handler) {
    _routes.push_back({"POST", std::regex(pattern), std::move(handler)});
}

Response Router::answer(Request& request) const {
    Response response;
    for (const Route& route : _routes) {
        std::smatch found;
        if (route.method != request.method || !std::regex_match(request.path, found, route.pattern)) continue;
        request.matches.assign(found);
        try {
            route.handler(request, response);
        } catch (const std::exception& error) {
            platform::logUncaught(error);
            response = Response{FAILED};
        }
        return response;
    }
    response.status = NOT_FOUND;
    return response;
}

}  // namespace server
