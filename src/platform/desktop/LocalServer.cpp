/*
 * Works out the local server's address root, data folder and socket path from a macro and the
 * environment, without touching the disk.
 */
#include "platform/desktop/LocalServer.h"

#include <cstdlib>

#include "platform/Text.h"

namespace platform {

namespace {

constexpr std::string_view SOCKET_NAME = "server.sock";

}  // namespace

std::string_view localServerRoot() {
    return SKELVANE_LOCAL_SERVER;
}

std::string defaultServerDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset; HOME, or the current folder, then gives a base such
    // as /home/user/.local/share.
    const std::string base = data && *data ? data : std::string(home ? home : ".") + "/.local/share";
    return base + "/skelvane-server";
}

std::string localServerSocket(const std::string& serverDataFolder) {
    // A runtime folder that is not an absolute path is to be ignored.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return concat(runtime, "/skelvane/", SOCKET_NAME);
    return concat(serverDataFolder, "/run/", SOCKET_NAME);
}

}  // namespace platform
