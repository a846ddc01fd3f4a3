#include "server/StaticHost.h"

#include <httplib.h>

#include "platform/Text.h"

namespace server {

using platform::Folder;

StaticHost::StaticHost(const std::string& programFolder, const std::string& dataFolder)
    : _files(programFolder + "/static", dataFolder + "/static"), _gameAssets(programFolder + "/assets", dataFolder) {}

void StaticHost::addRoutes(httplib::Server& http) {
    http.Get("/.{0,255}", [this](const httplib::Request& request, httplib::Response& response) {
        if (const auto body = answer(request)) {
            const bool isText = !request.path.ends_with(".png") && !request.path.ends_with(".s3db");
            response.set_content(*body, isText ? "text/plain; charset=utf-8" : "application/octet-stream");
        } else {
            response.status = 404;
        }
    });
}

std::optional<std::string> StaticHost::answer(const httplib::Request& request) const {
    // The game doubles the slash in some of its addresses.
    std::vector<std::string> steps = platform::split(request.path, "/");
    std::erase(steps, "");
    if (steps.empty()) return std::nullopt;
    const std::string path = platform::join(steps, "/");

    if (steps.back() == "get_current_content_version.php") {
        steps.back() = "content_version.txt";
        return file(platform::join(steps, "/")).value_or("0");
    }
    if (path == "get_current_game_version.php") {
        return file("game_version_" + request.get_param_value("platform") + ".txt").value_or(SKELVANE_VERSION_NUMBER);
    }
    if (path == "get_new_features.php") return translated("features", request).value_or("");
    if (path == "crosspromotion2.php") return translated("teaser", request);
    if (auto found = file(path)) return found;
    // The pictures of the teaser and of wall posts are drawn with the game's own.
    return _gameAssets.read(Folder::APPLICATION, "served/" + path);
}

std::optional<std::string> StaticHost::file(const std::string& name) const {
    return _files.read(_files.exists(Folder::STORAGE, name) ? Folder::STORAGE : Folder::APPLICATION, name);
}

std::optional<std::string> StaticHost::translated(const std::string& stem, const httplib::Request& request) const {
    auto text = file(stem + '_' + request.get_param_value("language") + ".txt");
    return text ? text : file(stem + "_EN_EN.txt");
}

}  // namespace server
