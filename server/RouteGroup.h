#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "server/Http.h"

namespace server {

// The body of a request that carries a saved game; any other takes the plain one.
inline constexpr std::size_t MAX_BODY_BYTES = 4 << 20;

// One of the peers that the server stands in for. Its handlers run on several threads.
class RouteGroup {
public:
    virtual ~RouteGroup() = default;

    virtual void addRoutes(Router& http) = 0;
};

using PostHandler = std::function<void(const Request&, const std::string& body, Response&)>;

// A route for plain posts, whose bodies take at most `bodyBytes`.
void addPostRoute(Router& http, const std::string& pattern, PostHandler handler,
                  std::size_t bodyBytes = PLAIN_BODY_BYTES);

bool isBase64(std::string_view text);

}  // namespace server
