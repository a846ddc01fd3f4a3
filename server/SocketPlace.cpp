#include "server/SocketPlace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/Text.h"

namespace server {

namespace {

constexpr const char* LOCK_NAME = "server.lock";
constexpr mode_t LOCK_MODE = S_IRUSR | S_IWUSR | S_ISVTX;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

void say(const std::string& what) {
    std::cerr << "skelvane-server: " << what << std::endl;
}

std::unique_ptr<platform::TrustedFolder> checkedFolder(const std::string& socketPath) {
    return std::make_unique<platform::TrustedFolder>(std::filesystem::path(socketPath).parent_path(),
                                                     platform::TrustedFolder::Privacy::PRIVATE);
}

std::string lockPath(const std::string& socketPath) {
    return std::filesystem::path(socketPath).replace_filename(LOCK_NAME);
}

// Whoever holds the lock serves on the socket, so a second server leaves the first one's socket alone.
int takeLock(const platform::TrustedFolder& folder, const std::string& socketPath) {
    const std::string path = lockPath(socketPath);
    const int lock = openat(folder.descriptor(), LOCK_NAME, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, LOCK_MODE);
    if (lock < 0) fail(platform::concat("cannot open the lock ", path, ": ", std::strerror(errno)));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        fail(platform::concat("another server is already listening on ", socketPath));
    }
    // A lock made before it was marked to stay is marked now.
    if (fchmod(lock, LOCK_MODE) != 0) {
        const int error = errno;
        close(lock);
        fail(platform::concat("cannot mark the lock ", path, " to stay: ", std::strerror(error)));
    }
    return lock;
}

}  // namespace

SocketPlace::SocketPlace(std::string socketPath)
    : _path(std::move(socketPath)),
      _name(std::filesystem::path(_path).filename()),
      _folder(checkedFolder(_path)),
      _lock(takeLock(*_folder, _path)) {
    // With the lock held, a socket that is there was left by a server that has died.
    struct stat found {};
    if (fstatat(_folder->descriptor(), _name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISSOCK(found.st_mode)) {
            close(_lock);
            fail(platform::concat(_path, " is in the way"));
        }
        unlinkat(_folder->descriptor(), _name.c_str(), 0);
    }
}

SocketPlace::~SocketPlace() {
    if (ownSocketThere()) unlinkat(_folder->descriptor(), _name.c_str(), 0);
    close(_lock);
}

int SocketPlace::listen() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto cannot = [&](int error) {
        fail(platform::concat("cannot listen on ", _path, ": ", std::strerror(error)));
    };
    // Bound through the folder that was checked, whatever its path has been made to name since.
    const std::string bound = _folder->inside(_name);
    if (bound.size() >= sizeof(address.sun_path)) cannot(ENAMETOOLONG);
    bound.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0) cannot(errno);
    struct stat made {};
    // The folder is its owner's alone, so what is in it once the socket is bound is this socket's file.
    const int folder = _folder->descriptor();
    if (bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listening, SOMAXCONN) != 0 || fstatat(folder, _name.c_str(), &made, AT_SYMLINK_NOFOLLOW) != 0 ||
        fchmodat(folder, _name.c_str(), (made.st_mode & ALLPERMS) | S_ISVTX, 0) != 0) {
        const int error = errno;
        close(listening);
        cannot(error);
    }
    _device = made.st_dev;
    _inode = made.st_ino;
    _bound = true;
    return listening;
}

int SocketPlace::replaceIfGone() {
    try {
        // A lock whose file has gone keeps no second server away, so a new one is taken in its place, in the folder
        // made and checked again if that has gone too.
        if (!ownLockThere()) {
            std::unique_ptr<platform::TrustedFolder> folder =
                _folder->stillAtItsPath() ? nullptr : checkedFolder(_path);
            const int lock = takeLock(folder ? *folder : *_folder, _path);
            close(_lock);
            _lock = lock;
            if (folder) {
                _folder = std::move(folder);
                _bound = false;
            }
            say(platform::concat("the lock ", lockPath(_path), " had gone; holding a new one there"));
        }
    } catch (const std::runtime_error& error) {
        report(platform::concat(error.what(), "; trying again"));
        return -1;
    }
    if (ownSocketThere()) {
        _reported.clear();
        return -1;
    }
    struct stat found {};
    if (fstatat(_folder->descriptor(), _name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) {
        report(platform::concat(_path,
                                " is not this server's socket; it is left alone, and the server listens there "
                                "again once it has gone"));
        return -1;
    }
    try {
        const int listening = listen();
        _reported.clear();
        say(platform::concat("the socket ", _path, " had gone; listening on a new one there"));
        return listening;
    } catch (const std::runtime_error& error) {
        report(platform::concat(error.what(), "; trying again"));
        return -1;
    }
}

// A bound socket holds on to its file, gone from the folder or not, so while it is open no other file takes its inode.
bool SocketPlace::ownSocketThere() const {
    struct stat found {};
    return _bound && _folder->stillAtItsPath() &&
           fstatat(_folder->descriptor(), _name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(found.st_mode) &&
           found.st_dev == _device && found.st_ino == _inode;
}

// The lock is open, so its inode is not another file's either.
bool SocketPlace::ownLockThere() const {
    struct stat held {};
    struct stat there {};
    return _folder->stillAtItsPath() && fstat(_lock, &held) == 0 &&
           fstatat(_folder->descriptor(), LOCK_NAME, &there, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == there.st_dev &&
           held.st_ino == there.st_ino;
}

void SocketPlace::report(const std::string& what) {
    if (what == _reported) return;
    _reported = what;
    say(what);
}

}  // namespace server
