/*
 * Builds requests and sorts responses into success and failure, all as plain values without
 * touching the network. Queries and form bodies share urlEncode, and form and multipart both end
 * in post, which sets the method and content type.
 */
#include "platform/Http.h"

#include <cctype>

#include "platform/Digest.h"
#include "platform/Text.h"

namespace platform {

std::string urlEncode(std::string_view text) {
    constexpr std::string_view PLAIN_MARKS = "-._~";
    std::string encoded;
    for (const char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The range test comes first so that no locale can count a higher byte as a letter. Text
        // is escaped byte by byte: a UTF-8 "é" becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || PLAIN_MARKS.find(c) != PLAIN_MARKS.npos) {
            encoded += c;
        } else {
            encoded += '%' + asciiUpper(toHex({&c, 1}));
        }
    }
    return encoded;
}

std::string urlEncode(const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(urlEncode(name) + '=' + urlEncode(value));
    return join(pairs, "&");
}

HttpRequest HttpRequest::get(std::string url, const HttpFields& query) {
    // A query already in the address is extended: "/a?x=1" with y=2 gives "/a?x=1&y=2".
    if (!query.empty()) url += (url.find('?') == url.npos ? '?' : '&') + urlEncode(query);
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::post(std::string url, std::string contentType, std::string body) {
    return {"POST", std::move(url), std::move(contentType), std::move(body)};
}

HttpRequest HttpRequest::form(std::string url, const HttpFields& fields) {
    return post(std::move(url), "application/x-www-form-urlencoded", urlEncode(fields));
}

HttpRequest HttpRequest::multipart(std::string url, const std::vector<HttpPart>& parts) {
    // The boundary must not occur inside a part; 32 random digits make that all but impossible.
    const std::string boundary = toHex(secureRandomBytes(16));
    std::string body;
    for (const HttpPart& part : parts) {
        // Encoding turns a quote into %22 and a line break into %0D%0A, so a name cannot end its
        // header early.
        body += concat("--", boundary, "\r\nContent-Disposition: form-data; name=\"", urlEncode(part.name), '"');
        if (!part.fileName.empty()) body += concat("; filename=\"", urlEncode(part.fileName), '"');
        if (!part.contentType.empty()) body += "\r\nContent-Type: " + part.contentType;
        body += concat("\r\n\r\n", part.bytes, "\r\n");
    }
    body += concat("--", boundary, "--\r\n");
    return post(std::move(url), "multipart/form-data; boundary=" + boundary, std::move(body));
}

HttpResponse HttpResponse::withStatus(int status, std::string body) {
    // Whole-number division lets 200 to 299 through; 304 gives 3 and so becomes an IO failure with
    // its body kept.
    if (status / 100 == 2) return {status, std::move(body)};
    return {status, std::move(body), HttpFailure::IO, concat("status ", status)};
}

}  // namespace platform
