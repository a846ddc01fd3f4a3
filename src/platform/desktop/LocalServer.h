#pragma once

#include <string>
#include <string_view>

namespace platform {

// The local server is reached, like the desktop's other per-user services, on a Unix-domain socket in a folder that
// only its owner can enter (a TrustedFolder that is PRIVATE). The game and the server work its place out alike.

// The root of the addresses that go to the local server's socket rather than to the network; it ends in a slash.
std::string_view localServerRoot();

// Where the server keeps its database and files unless it is told otherwise.
std::string defaultServerDataFolder();

// "$XDG_RUNTIME_DIR/skelvane/server.sock", or "run/server.sock" in the server's data folder when there is no
// runtime folder.
std::string localServerSocket(const std::string& serverDataFolder = defaultServerDataFolder());

}  // namespace platform
