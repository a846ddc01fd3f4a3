#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "server/Http.h"

namespace server {

inline constexpr std::size_t MAX_BODY_BYTES = 4 << 20;

// One of the peers that the server stands in for. Its handlers run on several threads.
class RouteGroup {
public:
    virtual ~RouteGroup() = default;

    virtual void addRoutes(Router& http) = 0;
};

using PostHandler = std::function<void(const Request&, const std::string& body, Response&)>;

// A route for plain posts.
void addPostRoute(Router& http, const std::string& pattern, PostHandler handler);

bool isBase64(std::string_view text);

}  // namespace server
