#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/desktop/TrustedFolder.h"

namespace server {

// The local server's place on its Unix-domain socket, held for as long as it lives: a folder that is its owner's alone,
// and a lock in it that a second server finds taken. The folder is checked as a trusted folder, and the lock and the
// socket are made through the folder that was checked. A socket file that a server left behind when it died is removed,
// and so is this one's at the end. The socket and the lock carry the sticky bit, which tells whoever cleans up the
// runtime folder to leave them be.
class SocketPlace {
public:
    // Makes the folder with mode 0700 when it is missing. Throws when it may not be trusted, when something other
    // than a socket is at the path, and when another server holds the place.
    explicit SocketPlace(std::string socketPath);
    ~SocketPlace();
    SocketPlace(const SocketPlace&) = delete;
    SocketPlace& operator=(const SocketPlace&) = delete;

    const std::string& path() const { return _path; }

    // A socket bound at the path, which must be free, and listening; the caller closes it. Throws when it cannot be
    // had.
    int listen();
    // When the socket at the path has gone, a new one bound in its place, as `listen` gives it; otherwise -1. Anything
    // else that is there is left alone, and so is a path that cannot be bound for now. A lock that has gone is taken
    // again first, and without it nothing is bound; a folder that has gone is made and checked again first, and one
    // that may not be trusted is not used. What it finds is said on the log when it changes.
    int replaceIfGone();

private:
    // Whether the file at the path is the one that this server's socket made there.
    bool ownSocketThere() const;
    // Whether the lock that it holds is still the one beside the socket.
    bool ownLockThere() const;
    // Says it on the log, unless it was the last thing said while the socket was not there.
    void report(const std::string& what);

    std::string _path;
    std::string _name;
    std::unique_ptr<platform::TrustedFolder> _folder;
    int _lock = -1;
    // The file that the socket made at the path, known by its device and inode once it is bound.
    dev_t _device = 0;
    ino_t _inode = 0;
    bool _bound = false;
    std::string _reported;
};

}  // namespace server
