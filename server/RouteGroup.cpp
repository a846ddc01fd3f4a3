#include "server/RouteGroup.h"

#include <httplib.h>

namespace server {

void addPostRoute(httplib::Server& http, const std::string& pattern, PostHandler handler) {
    http.Post(pattern, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                                      const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* bytes, std::size_t count) {
            return body.append(bytes, count).size() <= MAX_BODY_BYTES;
        };
        if (request.is_multipart_form_data()) {
            response.status = 415;
        } else if (read(append)) {
            handler(request, body, response);
        } else if (response.status < 400) {
            response.status = 400;
        }
    });
}

bool isBase64(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
    return !digits.empty() && text.size() % 4 == 0 && std::ranges::all_of(digits, isDigit);
}

}  // namespace server
