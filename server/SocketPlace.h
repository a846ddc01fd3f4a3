#pragma once

#include <string>

namespace server {

// The local server's place on its Unix-domain socket, held for as long as it lives: a folder that is its owner's alone,
// and a lock in it that a second server finds taken. A socket file that a server left behind when it died is removed,
// and so is this one's at the end.
class SocketPlace {
public:
    // Makes the folder with mode 0700 when it is missing. Throws when another user owns it or anyone else may enter
    // it, when something other than a socket is at the path, and when another server holds the place.
    explicit SocketPlace(std::string socketPath);
    ~SocketPlace();
    SocketPlace(const SocketPlace&) = delete;
    SocketPlace& operator=(const SocketPlace&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
    int _lock = -1;
};

}  // namespace server
