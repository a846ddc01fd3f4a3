#include "platform/desktop/LocalPages.h"

#include <filesystem>
#include <fstream>

#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/desktop/LocalServer.h"

namespace platform {

namespace fs = std::filesystem;

LocalPages::LocalPages(Http& http, std::string folder, Opener open)
    : _http(http), _folder(std::move(folder)), _open(std::move(open)) {}

bool LocalPages::isLocal(std::string_view url) {
    return url.starts_with(localServerRoot());
}

void LocalPages::open(std::string_view url) {
    // A page keeps its own file name, so that the browser shows it as what it is; the rest of the address is the
    // server's business.
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    const std::string name = fs::path(path).filename();
    if (name.empty() || name == "." || name == "..") return logInfo("A link to the local server names no page");
    _http.send(HttpRequest::get(std::string(url)), [this, name](const HttpResponse& page) {
        if (!page.ok()) return logInfo("A page of the local server could not be had:", page.error);
        std::error_code ignored;
        fs::create_directories(_folder, ignored);
        const std::string file = _folder + "/" + name;
        std::ofstream copy(file, std::ios::binary | std::ios::trunc);
        if (!(copy << page.body) || !copy.flush()) return logInfo("A page of the local server could not be kept");
        _open("file://" + file);
    });
}

}  // namespace platform
