#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes all but letters, digits and "-._~".
std::string urlEncode(std::string_view text);
// "a=1&b=2", for a query or a form.
std::string urlEncode(const HttpFields& fields);

// One field of a multipart post; a file has a file name and a content type too.
struct HttpPart {
    std::string name;
    std::string bytes;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    static constexpr std::size_t MEGABYTE = 1 << 20;

    static HttpRequest get(std::string url, const HttpFields& query = {});
    static HttpRequest post(std::string url, std::string contentType, std::string body);
    static HttpRequest form(std::string url, const HttpFields& fields);
    static HttpRequest multipart(std::string url, const std::vector<HttpPart>& parts);

    std::string method = "GET";
    std::string url;
    std::string contentType;
    std::string body;
    // A longer answer fails, unless `truncate`: then reading stops there, and the bytes read are the answer.
    std::size_t maxBytes = 8 * MEGABYTE;
    bool truncate = false;
};

enum class HttpFailure {
    NONE,
    IO,        // no connection, a time-out, an answer cut short or too long, or a status that is no success
    SECURITY,  // an address that is not allowed, or a certificate that does not hold
};

struct HttpResponse {
    // A whole answer, which is a failure unless its status is one of success.
    static HttpResponse withStatus(int status, std::string body);

    bool ok() const { return failure == HttpFailure::NONE; }

    // 0 when no whole answer came.
    int status = 0;
    // That of an error status is kept too.
    std::string body;
    HttpFailure failure = HttpFailure::NONE;
    // The failure in words, without the address.
    std::string error;
};

// HTTPS to anywhere and plain HTTP to this machine only, redirects included.
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // The handler is called exactly once, on a later turn of the Loop.
    virtual void send(HttpRequest request, Handler handler) = 0;
};

}  // namespace platform
