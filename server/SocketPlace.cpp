#include "server/SocketPlace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/Text.h"

namespace server {

namespace {

constexpr mode_t OWNER_ONLY = S_IRWXU;
constexpr const char* LOCK_NAME = "server.lock";

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

// The folder is made here if it is missing, but one that is there is used only if nobody else can reach into it.
void checkFolder(const std::string& folder) {
    if (mkdir(folder.c_str(), OWNER_ONLY) != 0 && errno != EEXIST)
        fail(platform::concat("cannot make ", folder, ": ", std::strerror(errno)));
    struct stat found {};
    if (lstat(folder.c_str(), &found) != 0) fail(platform::concat("cannot read ", folder, ": ", std::strerror(errno)));
    if (!S_ISDIR(found.st_mode)) fail(platform::concat(folder, " is not a folder"));
    if (found.st_uid != geteuid()) fail(platform::concat(folder, " belongs to another user"));
    if ((found.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        fail(platform::concat(folder, " may be entered by others; it must be its owner's alone (mode 0700)"));
}

}  // namespace

SocketPlace::SocketPlace(std::string socketPath) : _path(std::move(socketPath)) {
    const std::string folder = std::filesystem::path(_path).parent_path();
    checkFolder(folder);

    // Whoever holds the lock serves on the socket, so a second server leaves the first one's socket alone.
    _lock = open((folder + "/" + LOCK_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (_lock < 0) fail(platform::concat("cannot open the lock in ", folder, ": ", std::strerror(errno)));
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        close(_lock);
        fail(platform::concat("another server is already listening on ", _path));
    }

    // With the lock held, a socket that is there was left by a server that has died.
    struct stat found {};
    if (lstat(_path.c_str(), &found) == 0) {
        if (!S_ISSOCK(found.st_mode)) {
            close(_lock);
            fail(platform::concat(_path, " is in the way"));
        }
        unlink(_path.c_str());
    }
}

SocketPlace::~SocketPlace() {
    unlink(_path.c_str());
    close(_lock);
}

}  // namespace server
