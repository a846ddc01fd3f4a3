/*
 * Decodes URL-encoded text, compiles route patterns and dispatches requests to their handlers. A
 * pattern becomes a flat list of runs, with its groups kept as index ranges into that list, and
 * whatever could need a second try is refused while compiling, so matching is one walk along the
 * path. The body limit and the answer come from one shared lookup, so both see the same route as
 * long as the list stays unchanged. What a handler throws as a standard exception becomes a status
 * where it is called.
 */
#include "server/Http.h"

#include <limits>
#include <optional>

#include "platform/Log.h"
#include "platform/Text.h"

namespace server {

namespace {

constexpr int NOT_FOUND = 404;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int FAILED = 500;
// As an upper count it never stops a run; the path's end or a character outside the run does.
constexpr std::size_t ENDLESS = std::numeric_limits<std::size_t>::max();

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
        // Both digits must be there, so an escape cut short, as in "%4", stays as it was sent.
        // `low` is set only when `high` is, which lets the branch below read both.
        const auto high = at + 2 < text.size() ? hexDigit(text[at + 1]) : std::nullopt;
        const auto low = high ? hexDigit(text[at + 2]) : std::nullopt;
        if (low) {
            // "%2F" gives 2 * 16 + 15 = 47, which is '/'.
            decoded += static_cast<char>(*high * 16 + *low);
            done = at + 3;
        } else {
            // Only the '%' is consumed, so what follows is looked through again: "%%41" becomes
            // "%A".
            decoded += '%';
        }
    }
    decoded.append(text.substr(done));
    return decoded;
}

Params decodeForm(std::string_view form, std::size_t maxFields) {
    Params fields;
    while (!form.empty()) {
        // Without a further '&', find gives npos, which the minimum turns into the end of the
        // form.
        const std::size_t end = std::min(form.find('&'), form.size());
        const std::string_view field = form.substr(0, end);
        form.remove_prefix(std::min(end + 1, form.size()));
        if (field.empty()) continue;
        // Tested before the field is decoded or stored: exactly `maxFields` fit, and the next one
        // throws. Empty fields, as in "a&&b", do not count.
        if (fields.size() == maxFields) throw TooManyFields();
        // Split at the first '=' and before decoding, so "a%3Db=c=d" has the name "a=b" and the
        // value "c=d".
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

namespace {

std::size_t number(std::string_view pattern, std::size_t& at) {
    const std::size_t from = at;
    std::size_t value = 0;
    while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9') value = value * 10 + (pattern[at++] - '0');
    // Refuses "{}" and "{,3}": the lower count must be written out.
    if (at == from) throw std::invalid_argument(platform::concat("a count is missing in ", pattern));
    return value;
}

// The character at `at`, past its backslash if it has one.
unsigned char literal(std::string_view pattern, std::size_t& at) {
    // Whatever follows the backslash stands for itself, so `\d` is the letter d and not a digit.
    if (pattern[at] == '\\') ++at;
    if (at >= pattern.size())
        throw std::invalid_argument(platform::concat("the pattern ends in a backslash: ", pattern));
    // Unsigned, since the result indexes a set of 256 bits and a byte above 127 could otherwise
    // turn negative.
    return static_cast<unsigned char>(pattern[at++]);
}

// Expects `at` just past the '[' and leaves it just past the ']'.
std::bitset<256> characterClass(std::string_view pattern, std::size_t& at) {
    std::bitset<256> takes;
    while (at < pattern.size() && pattern[at] != ']') {
        const unsigned char first = literal(pattern, at);
        unsigned char last = first;
        // A '-' right before the ']' is an ordinary character: "[a-]" takes 'a' and '-'.
        if (at + 1 < pattern.size() && pattern[at] == '-' && pattern[at + 1] != ']') {
            ++at;
            last = literal(pattern, at);
        }
        // The counter is wider than a byte, or a range up to 255 would wrap round and never end.
        for (unsigned c = first; c <= last; ++c) takes.set(c);
    }
    if (at == pattern.size()) throw std::invalid_argument(platform::concat("a class is not closed in ", pattern));
    ++at;
    return takes;
}

}  // namespace

RoutePattern::RoutePattern(std::string_view pattern) {
    // The index of the first run in the group now open, if there is one.
    std::optional<std::size_t> open;
    for (std::size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        if (c == '(' || c == ')') {
            // Catches both a '(' inside an open group and a ')' without one.
            if ((c == '(') == open.has_value())
                throw std::invalid_argument(platform::concat("groups must be closed and not nested in ", pattern));
            // In "a(b+)c" the group becomes {1, 2}: run 1 alone, as the end is exclusive.
            if (c == ')') _groups.push_back({*std::exchange(open, std::nullopt), _runs.size()});
            if (c == '(') open = _runs.size();
            ++at;
            continue;
        }
        // Counts are read together with their run below, so one met here has nothing to repeat, as
        // in "(ab)*" or "a+*".
        if (std::string_view("|^$*+?{}").find(c) != std::string_view::npos)
            throw std::invalid_argument(platform::concat("the pattern ", pattern, " has what it cannot take at ", at));
        Run run;
        if (c == '[') {
            run.takes = characterClass(pattern, ++at);
        } else if (c == '.') {
            run.takes.set().reset('\n').reset('\r');
            ++at;
        } else {
            run.takes.set(literal(pattern, at));
        }
        if (at < pattern.size()) {
            const char count = pattern[at];
            if (count == '*' || count == '+' || count == '?') {
                run.least = count == '+' ? 1 : 0;
                run.most = count == '?' ? 1 : ENDLESS;
                ++at;
            } else if (count == '{') {
                // "{3}" sets both bounds to 3; "{2,}" and "{2,5}" then replace the upper one.
                run.least = run.most = number(pattern, ++at);
                if (at < pattern.size() && pattern[at] == ',') {
                    ++at;
                    run.most = at < pattern.size() && pattern[at] == '}' ? ENDLESS : number(pattern, at);
                }
                if (at == pattern.size() || pattern[at] != '}' || run.most < run.least)
                    throw std::invalid_argument(platform::concat("a count is not closed in ", pattern));
                ++at;
            }
        }
        // Taking all it can must leave the rest to what follows.
        if (!_runs.empty()) {
            const Run& before = _runs.back();
            // "[0-9]+5" is refused because the digits would swallow the final 5. Only neighbours
            // are compared, so a run that may be empty cannot follow one of varying length either:
            // in "a*b?a" the last run would meet the first. A run of fixed length has no choice to
            // make and may precede anything.
            if (before.least != before.most && (run.least == 0 || (before.takes & run.takes).any()))
                throw std::invalid_argument(platform::concat("the pattern ", pattern, " would have to go back"));
        }
        _runs.push_back(run);
    }
    if (open) throw std::invalid_argument(platform::concat("a group is not closed in ", pattern));
}

bool RoutePattern::match(std::string_view path, std::vector<std::string>& groups) const {
    // Where each run's match ends; it begins where the one before ended.
    std::vector<std::size_t> ends(_runs.size());
    std::size_t at = 0;
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        const Run& run = _runs[i];
        std::size_t taken = 0;
        while (taken < run.most && at < path.size() && run.takes.test(static_cast<unsigned char>(path[at]))) {
            ++taken;
            ++at;
        }
        if (taken < run.least) return false;
        ends[i] = at;
    }
    // What is left over means no match: "/a" does not fit "/ab".
    if (at != path.size()) return false;
    // Written only once the whole path fits, so a failed attempt leaves the caller's groups
    // untouched.
    groups.assign(1, std::string(path));
    for (const Group& group : _groups) {
        // For "/a([0-9]+)" and "/a42" the ends are 1, 2 and 4 and the group is {2, 3}, so it
        // catches from 2 to 4: "42".
        const std::size_t from = group.first == 0 ? 0 : ends[group.first - 1];
        const std::size_t to = group.last == 0 ? 0 : ends[group.last - 1];
        groups.emplace_back(path.substr(from, to - from));
    }
    return true;
}

// A pattern that is refused throws from here, before the route is added.
void Router::get(const std::string& pattern, Handler handler) {
    _routes.push_back({"GET", RoutePattern(pattern), std::move(handler)});
}

void Router::post(const std::string& pattern, Handler handler, std::size_t bodyBytes) {
    _routes.push_back({"POST", RoutePattern(pattern), std::move(handler), bodyBytes});
}

// Routes are tried in the order they were added. The pointer leads into the list, so adding a
// route may invalidate it.
const Router::Route* Router::find(std::string_view method, std::string_view path,
                                  std::vector<std::string>& groups) const {
    for (const Route& route : _routes) {
        if (route.method == method && route.pattern.match(path, groups)) return &route;
    }
    return nullptr;
}

std::size_t Router::bodyBytes(std::string_view method, std::string_view path) const {
    std::vector<std::string> groups;
    const Route* route = find(method, path, groups);
    return route ? route->bodyBytes : PLAIN_BODY_BYTES;
}

Response Router::answer(Request& request) const {
    Response response;
    std::vector<std::string> groups;
    const Route* route = find(request.method, request.path, groups);
    if (!route) {
        // A path that exists only under another method ends here too.
        response.status = NOT_FOUND;
        return response;
    }
    // Set before the call, since the handler reads its captures from the request.
    request.matches.assign(std::move(groups));
    try {
        route->handler(request, response);
    } catch (const TooManyFields&) {
        // Caught ahead of the general case, which would otherwise take it as well. Starting from a
        // new response drops what the handler had already filled in.
        response = Response{PAYLOAD_TOO_LARGE};
    } catch (const std::exception& error) {
        platform::logUncaught(error);
        response = Response{FAILED};
    }
    return response;
}

}  // namespace server
