#pragma once

#include <string>

#include "server/Server.h"
#include "support/TestPlatform.h"

namespace test {

// The real server on a free port, with a data folder of its own. Link skelvane_server to use it.
class TestServer : private TempFolder, public server::Server {
public:
    TestServer() : Server(ANY_PORT, path()) {}
    // On the socket in this runtime folder, where the game looks for its server when given that folder.
    explicit TestServer(const std::string& runtimeFolder)
        : Server(server::OnSocket{runtimeFolder + "/skelvane/server.sock"}, path()) {}

    // Sends the platform's requests here. Each is answered on the turn after it was made.
    void serve(TestPlatform& platform) const { platform.testHttp().connectTo(address()); }

    // Puts a file on the static host.
    void publish(const std::string& name, std::string_view bytes) const {
        writeFile(path() + "/static/" + name, bytes);
    }

    using TempFolder::path;
};

}  // namespace test
