#include "platform/desktop/LocalPages.h"

#include <filesystem>

#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/desktop/LocalServer.h"

namespace platform {

namespace fs = std::filesystem;

LocalPages::LocalPages(Http& http, Files& files, std::string storageFolder, Opener open)
    : _http(http), _files(files), _storageFolder(std::move(storageFolder)), _open(std::move(open)) {}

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
        const std::string file = concat(FOLDER, '/', name);
        if (!_files.makeFolder(FOLDER) || !_files.write(file, page.body))
            return logInfo("A page of the local server could not be kept");
        _open(concat("file://", _storageFolder, '/', file));
    });
}

}  // namespace platform
