#pragma once

#include <string>
#include <string_view>

namespace platform {

// The local server is reached, like the desktop's other per-user services, on a Unix-domain socket in a folder that
// only its owner can enter. The game and the server work its place out alike.

// The root of the addresses that go to the local server's socket rather than to the network; it ends in a slash.
std::string_view localServerRoot();

// Where the server keeps its database and files unless it is told otherwise.
std::string defaultServerDataFolder();

// "$XDG_RUNTIME_DIR/skelvane/server.sock", or "run/server.sock" in the server's data folder when there is no
// runtime folder.
std::string localServerSocket(const std::string& serverDataFolder = defaultServerDataFolder());

// What the server listens in and the game connects to: why the socket's folder may not be trusted, or empty when it
// may. It must be a folder, not a link, that belongs to this user and has no permission for its group or others.
std::string socketFolderFault(const std::string& folder);

// Why the server may not keep its data at this path, or empty when it may: a folder (or a file), not a link, that
// belongs to this user and that its group and others may not write.
std::string dataPlaceFault(const std::string& path, bool isFolder);

}  // namespace platform
