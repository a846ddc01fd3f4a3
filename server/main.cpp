#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "server/Server.h"

namespace {

std::string defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = data && *data ? data : std::string(home ? home : ".") + "/.local/share";
    return base + "/skelvane-server";
}

}  // namespace

int main(int argc, char** argv) {
    int port = server::Server::DEFAULT_PORT;
    std::string dataFolder = defaultDataFolder();
    CLI::App commandLine("Skelvane's servers, for this machine alone.");
    commandLine.add_option("--port", port, "The port on 127.0.0.1, or 0 for any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine.add_option("--data-dir", dataFolder, "Where the database and published files are kept")
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before any thread starts, so that they only ever reach the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        umask(S_IRWXG | S_IRWXO);
        std::filesystem::create_directories(dataFolder);
        const server::Server running(port, dataFolder);
        std::cout << "Listening on " << running.address() << std::endl;
        int signal = 0;
        sigwait(&endings, &signal);
    } catch (const std::exception& error) {
        std::cerr << "skelvane-server: " << error.what() << '\n';
        return 1;
    }
}
