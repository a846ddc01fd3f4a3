#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Http;

// The local server's pages (the terms of use, the season's page, the marketing prompts' pages) for the browser, which
// cannot reach the server's socket: each page is fetched here and handed to the browser as a file of the player's.
class LocalPages {
public:
    using Opener = std::function<void(const std::string& url)>;

    // The files are kept in `folder`, which is made when needed; `open` hands a file's address to the browser.
    LocalPages(Http& http, std::string folder, Opener open);

    // Whether the link leads to the local server.
    static bool isLocal(std::string_view url);

    // Opens the page on a later turn once it has arrived; a page that cannot be had is not opened.
    void open(std::string_view url);

private:
    Http& _http;
    std::string _folder;
    Opener _open;
};

}  // namespace platform
