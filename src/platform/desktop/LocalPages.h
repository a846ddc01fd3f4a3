#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Files;
class Http;

// The local server's pages (the terms of use, the season's page, the marketing prompts' pages) for the browser, which
// cannot reach the server's socket: each page is fetched here and handed to the browser as a file of the player's.
class LocalPages {
public:
    using Opener = std::function<void(const std::string& url)>;

    // The folder in the storage folder that the pages are kept in.
    static constexpr std::string_view FOLDER = "pages";

    // The files are kept in FOLDER among the storage's `files`, which is made when needed, each written afresh, and
    // `open` hands a file's address to the browser: in `storageFolder`, the storage folder as the player knows it.
    LocalPages(Http& http, Files& files, std::string storageFolder, Opener open);

    // Whether the link leads to the local server.
    static bool isLocal(std::string_view url);

    // Opens the page on a later turn once it has arrived; a page that cannot be had is not opened.
    void open(std::string_view url);

private:
    Http& _http;
    Files& _files;
    std::string _storageFolder;
    Opener _open;
};

}  // namespace platform
