/*
 * Wraps a post handler so that multipart forms get 415 and other bodies are passed on, and checks
 * text for the form of Base64.
 */
#include "server/RouteGroup.h"

#include <algorithm>

#include "platform/Text.h"

namespace server {

namespace {

constexpr int UNSUPPORTED_MEDIA_TYPE = 415;

}  // namespace

void addPostRoute(Router& http, const std::string& pattern, PostHandler handler, std::size_t bodyBytes) {
    http.post(
        pattern,
        [handler = std::move(handler)](const Request& request, Response& response) {
            // Matched as a prefix, since a boundary parameter may follow the type.
            if (platform::asciiLower(request.get_header_value("Content-Type")).starts_with("multipart/form-data")) {
                response.status = UNSUPPORTED_MEDIA_TYPE;
            } else {
                handler(request, request.body, response);
            }
        },
        bodyBytes);
}

bool isBase64(std::string_view text) {
    // For "====" nothing but padding is found, so npos + 1 wraps to 0, the digits are empty and
    // the answer is false.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
    return !digits.empty() && text.size() % 4 == 0 && std::ranges::all_of(digits, isDigit);
}

}  // namespace server
