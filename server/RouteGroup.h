#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

inline constexpr std::size_t MAX_BODY_BYTES = 4 << 20;

// One of the peers that the server stands in for. Its handlers run on several threads.
class RouteGroup {
public:
    virtual ~RouteGroup() = default;

    virtual void addRoutes(httplib::Server& http) = 0;
};

using PostHandler = std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;

// A route for plain posts, whose body is capped however it is sent.
void addPostRoute(httplib::Server& http, const std::string& pattern, PostHandler handler);

bool isBase64(std::string_view text);

}  // namespace server
