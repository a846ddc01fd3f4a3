#include "platform/desktop/LocalServer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Text.h"

namespace platform {

namespace {

constexpr std::string_view SOCKET_NAME = "server.sock";

// Whoever may change a folder or file of the owner's, or swap what is in a folder, could stand in for the server.
std::string placeFault(const std::string& path, bool isFolder, mode_t othersMayNot, std::string_view otherwise) {
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0) return concat("cannot read ", path, ": ", std::strerror(errno));
    if (S_ISLNK(found.st_mode)) return concat(path, " is a link");
    if (isFolder ? !S_ISDIR(found.st_mode) : !S_ISREG(found.st_mode))
        return concat(path, isFolder ? " is not a folder" : " is not a file");
    if (found.st_uid != geteuid()) return concat(path, " belongs to another user");
    if ((found.st_mode & othersMayNot) != 0) return concat(path, otherwise);
    return {};
}

}  // namespace

std::string_view localServerRoot() {
    return SKELVANE_LOCAL_SERVER;
}

std::string defaultServerDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = data && *data ? data : std::string(home ? home : ".") + "/.local/share";
    return base + "/skelvane-server";
}

std::string localServerSocket(const std::string& serverDataFolder) {
    // A runtime folder that is not an absolute path is to be ignored.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return concat(runtime, "/skelvane/", SOCKET_NAME);
    return concat(serverDataFolder, "/run/", SOCKET_NAME);
}

std::string socketFolderFault(const std::string& folder) {
    return placeFault(folder, true, S_IRWXG | S_IRWXO,
                      " may be entered by others; it must be its owner's alone (mode 0700)");
}

std::string dataPlaceFault(const std::string& path, bool isFolder) {
    return placeFault(path, isFolder, S_IWGRP | S_IWOTH, " may be written by others than its owner");
}

}  // namespace platform
