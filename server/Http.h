#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// Fields of a form or of a query, in the order sent; a name may come more than once.
using Params = std::multimap<std::string, std::string>;

// The fields that a form or a query may have. Each costs far more to hold than the two bytes that "a&" takes.
inline constexpr std::size_t FORM_FIELDS = 1'000;

// A form or query of more fields than its reader takes. A route that meets it answers 413.
class TooManyFields : public std::runtime_error {
public:
    TooManyFields() : std::runtime_error("the form has too many fields") {}
};

// Percent escapes become their bytes; `plusIsSpace` for forms and queries, where '+' stands for a space.
std::string decodeUrl(std::string_view text, bool plusIsSpace);
// "a=1&b=x+y" as {a: 1, b: "x y"}. A field without '=' has an empty value. Throws TooManyFields beyond `maxFields`.
Params decodeForm(std::string_view form, std::size_t maxFields = FORM_FIELDS);

// A route's pattern, matched against the whole path in one pass, without going back: literal characters (`\.` for
// a dot), `.` for any but a line break, classes such as `[0-9a-f]`, each with `{n}`, `{n,m}`, `{n,}`, `?`, `*` or
// `+`, and groups that catch what they cover. A run of a class must end the pattern or be followed by something that
// it cannot take, so that taking all it can is the only way to match; any other pattern is refused when it is made.
class RoutePattern {
public:
    // Throws std::invalid_argument for a pattern outside the forms above.
    explicit RoutePattern(std::string_view pattern);

    // Whether it fits the whole path; then the groups hold the path and what each group caught.
    bool match(std::string_view path, std::vector<std::string>& groups) const;

private:
    struct Run {
        std::bitset<256> takes;
        std::size_t least = 1;
        std::size_t most = 1;
    };
    // The runs from `first` up to `last`.
    struct Group {
        std::size_t first = 0;
        std::size_t last = 0;
    };

    std::vector<Run> _runs;
    std::vector<Group> _groups;
};

// What a route's pattern caught, the whole path first. A group that is not there reads as empty.
class Matches {
public:
    void assign(std::vector<std::string> groups) { _groups = std::move(groups); }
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

// The body that a request may have unless its route takes more. The largest that the game sends without a saved game
// is its friend list, in what it asks of the social network: an `except` field for each of up to 20,000 ids and a
// `name` field for each of as many, each id of at most 19 digits, about 1 MB in all.
inline constexpr std::size_t PLAIN_BODY_BYTES = 2 << 20;

// Hands each request to the first route whose method and pattern fit its whole path.
class Router {
public:
    void get(const std::string& pattern, Handler handler);
    // `bodyBytes` is the largest body that the route takes.
    void post(const std::string& pattern, Handler handler, std::size_t bodyBytes = PLAIN_BODY_BYTES);

    // The largest body that the route for the method and path takes, known before the body is read; for a request
    // that no route takes, the plain one.
    std::size_t bodyBytes(std::string_view method, std::string_view path) const;
    // 404 when no route fits, 413 when the route meets a form of too many fields. Safe on several threads once the
    // routes are in.
    Response answer(Request& request) const;

private:
    struct Route {
        std::string method;
        RoutePattern pattern;
        Handler handler;
        std::size_t bodyBytes = PLAIN_BODY_BYTES;
    };

    const Route* find(std::string_view method, std::string_view path, std::vector<std::string>& groups) const;

    std::vector<Route> _routes;
};

}  // namespace server
