/*
 * Answers GET requests with the contents of files. The route hands each request to `answer`, which
 * maps a few script addresses to stored files with fallbacks and takes every other path as a file
 * name; an empty result becomes a 404. Names are looked up through `file`, and as a last resort
 * among the game's own assets. A body that was found gets its content type from the ending of the
 * path and may then be cut down to a byte range.
 */
#include "server/StaticHost.h"

#include <charconv>

#include "platform/Text.h"

namespace server {

using platform::Folder;

namespace {

constexpr int NOT_FOUND = 404;
constexpr int PARTIAL = 206;
constexpr int RANGE_NOT_SATISFIABLE = 416;

// Gives a value only when the whole text is one decimal number. An empty text, a sign, a trailing
// letter or a number too large for `std::size_t` gives nothing.
std::optional<std::size_t> number(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Cuts the file down to the one range asked for, "bytes=FIRST-LAST", "bytes=FIRST-" or "bytes=-LENGTH". A list of
// ranges, or anything else, is answered with the whole file, as a client that asked for no range gets it.
void cutToRange(std::string_view range, Response& response) {
    constexpr std::string_view UNIT = "bytes=";
    if (!range.starts_with(UNIT)) return;
    range.remove_prefix(UNIT.size());
    const std::size_t dash = range.find('-');
    if (dash == std::string_view::npos || range.find(',') != std::string_view::npos) return;
    const auto first = number(platform::trim(range.substr(0, dash)));
    const auto last = number(platform::trim(range.substr(dash + 1)));
    const std::size_t size = response.body.size();
    std::size_t start = 0, end = 0;
    // `end` is one past the last byte sent. Of 1000 bytes, "bytes=200-499" gives 200 to 500, and
    // "bytes=900-4999" gives 900 to 1000. When FIRST is above LAST, no branch fits and the whole
    // file goes out.
    if (first && (!last || *first <= *last)) {
        start = *first;
        end = last ? std::min(*last + 1, size) : size;
    } else if (!first && last && platform::trim(range.substr(0, dash)).empty()) {
        // The last LENGTH bytes: 300 of 1000 start at 700. The `min` keeps a LENGTH above the size
        // from wrapping below zero, so 4999 of 1000 start at 0. A LENGTH of 0 leaves an empty
        // range.
        start = size - std::min(*last, size);
        end = *last == 0 ? start : size;
    } else {
        return;
    }
    // A FIRST at or past the end of the file lands here too: of 1000 bytes, "bytes=1000-" gives
    // 1000 to 1000. The fresh response drops the body that was already set.
    if (start >= end) {
        response = Response{RANGE_NOT_SATISFIABLE};
        response.headers.emplace_back("Content-Range", platform::concat("bytes */", size));
        return;
    }
    response.status = PARTIAL;
    // The header names the last byte itself, hence `end - 1`: "bytes 200-499/1000". The total is
    // the size from before the cut.
    response.headers.emplace_back("Content-Range", platform::concat("bytes ", start, '-', end - 1, '/', size));
    response.body = response.body.substr(start, end - start);
}

}  // namespace

StaticHost::StaticHost(const std::string& programFolder, const std::string& dataFolder)
    : _files(programFolder + "/static", dataFolder + "/static"), _gameAssets(programFolder + "/assets", dataFolder) {}

void StaticHost::addRoutes(Router& http) {
    http.get("/.{0,255}", [this](const Request& request, Response& response) {
        if (auto body = answer(request)) {
            const bool isText = !request.path.ends_with(".png") && !request.path.ends_with(".s3db");
            response.set_content(std::move(*body), isText ? "text/plain; charset=utf-8" : "application/octet-stream");
            // Has to follow `set_content`, because the range is measured against the body and cut
            // out of it.
            cutToRange(request.get_header_value("Range"), response);
        } else {
            response.status = NOT_FOUND;
        }
    });
}

std::optional<std::string> StaticHost::answer(const Request& request) const {
    // The game doubles the slash in some of its addresses.
    std::vector<std::string> steps = platform::split(request.path, "/");
    std::erase(steps, "");
    if (steps.empty()) return std::nullopt;
    const std::string path = platform::join(steps, "/");

    // Only the last step is compared and replaced, so the folder is kept:
    // "a/get_current_content_version.php" reads "a/content_version.txt".
    if (steps.back() == "get_current_content_version.php") {
        steps.back() = "content_version.txt";
        return file(platform::join(steps, "/")).value_or("0");
    }
    if (path == "get_current_game_version.php") {
        return file("game_version_" + request.get_param_value("platform") + ".txt").value_or(SKELVANE_VERSION_NUMBER);
    }
    // Without a text this is an empty answer with status 200, whereas a missing teaser on the next
    // line ends as a 404.
    if (path == "get_new_features.php") return translated("features", request).value_or("");
    if (path == "crosspromotion2.php") return translated("teaser", request);
    if (auto found = file(path)) return found;
    // The pictures of the teaser and of wall posts are drawn with the game's own.
    return _gameAssets.read(Folder::APPLICATION, "served/" + path);
}

std::optional<std::string> StaticHost::file(const std::string& name) const {
    // The folder is chosen by existence alone, so a stored file that exists but cannot be read is
    // not replaced by the build's.
    return _files.read(_files.exists(Folder::STORAGE, name) ? Folder::STORAGE : Folder::APPLICATION, name);
}

// A language without a file of its own gets the EN_EN text: "features_XX.txt" gives way to
// "features_EN_EN.txt".
std::optional<std::string> StaticHost::translated(const std::string& stem, const Request& request) const {
    auto text = file(stem + '_' + request.get_param_value("language") + ".txt");
    return text ? text : file(stem + "_EN_EN.txt");
}

}  // namespace server
