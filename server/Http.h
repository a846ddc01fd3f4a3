#pragma once

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// Fields of a form or of a query, in the order sent; a name may come more than once.
using Params = std::multimap<std::string, std::string>;

// Percent escapes become their bytes; `plusIsSpace` for forms and queries, where '+' stands for a space.
std::string decodeUrl(std::string_view text, bool plusIsSpace);
// "a=1&b=x+y" as {a: 1, b: "x y"}. A field without '=' has an empty value.
Params decodeForm(std::string_view form);

// What a route's pattern caught, the whole path first. A group that is not there reads as empty.
class Matches {
public:
    void assign(const std::smatch& found) { _groups.assign(found.begin(), found.end()); }
    std::string operator[](std::size_t group) const { return group < _groups.size() ? _groups[group] : ""; }

private:
    std::vector<std::string> _groups;
};

// One request, framed and read whole.
struct Request {
    std::string method;
    // Decoded, without the query.
    std::string path;
    Params params;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Matches matches;

    // The first value of the header, whatever the case of its name; empty when it is not there.
    std::string get_header_value(std::string_view name) const;
    // The first value of the query field; empty when it is not there.
    std::string get_param_value(const std::string& name) const;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;

    void set_content(std::string content, std::string type) {
        body = std::move(content);
        contentType = std::move(type);
    }
};

using Handler = std::function<void(const Request&, Response&)>;

// Hands each request to the first route whose method and pattern fit its whole path.
class Router {
public:
    void get(const std::string& pattern, Handler handler);
    void post(const std::string& pattern, Handler handler);

    // 404 when no route fits. Safe on several threads once the routes are in.
    Response answer(Request& request) const;

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    std::vector<Route> _routes;
};

}  // namespace server
