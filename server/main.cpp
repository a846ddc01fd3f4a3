#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>

#include "platform/desktop/LocalServer.h"
#include "server/Server.h"

namespace {

// Each connection takes a descriptor, and the usual soft limit is below what the server lets in.
void allowAllDescriptors() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Bodies and answers of a megabyte or more get memory of their own, which goes back to the system when they are
// done, rather than growing the heap for good.
constexpr int OWN_MAPPING_BYTES = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
    int port = server::Server::ANY_PORT;
    std::string dataFolder = platform::defaultServerDataFolder();
    CLI::App commandLine("Skelvane's servers, for this machine alone.");
    const CLI::Option* onPort =
        commandLine
            .add_option("--port", port,
                        "Listen on this port of 127.0.0.1, or 0 for any free one, rather than on the owner's socket "
                        "($XDG_RUNTIME_DIR/skelvane/server.sock, or run/server.sock in the data folder)")
            ->check(CLI::Range(0, 65535));
    commandLine.add_option("--data-dir", dataFolder, "Where the database and published files are kept")
        ->capture_default_str();
    server::Limits limits;
    const auto limit = [&](const char* name, std::int64_t& value, const char* meaning) {
        commandLine.add_option(name, value, meaning)->check(CLI::PositiveNumber)->capture_default_str();
    };
    limit("--max-devices", limits.devices, "Device ids that may be registered");
    limit("--max-accounts", limits.accounts, "Accounts on the social network, with the six who do not play");
    limit("--grace-seconds", limits.graceSeconds,
          "How long a device keeps its place after its registration or its last use");
    limit("--max-per-owner", limits.perOwner,
          "Requests, invitations, logins and spare secrets that one device or account may have at once");
    limit("--max-per-recipient", limits.perRecipient,
          "Friend requests, and invitations, that may wait for one device or account at once");
    limit("--ask-again-seconds", limits.askAgainSeconds,
          "How long a device whose friend request was turned down may not ask that player again");
    limit("--kept-bytes", limits.keptBytes, "Bytes of statistics, and of wall posts, that are kept");
    limit("--login-lock-seconds", limits.loginLockSeconds, "How long a name takes no password after wrong ones");
    limit("--request-seconds", limits.requestSeconds, "How long a connection may take in all");
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before any thread starts, so that they only ever reach the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    allowAllDescriptors();
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    // A server that has stopped by itself ends the program as a signal would, but with a failure.
    std::atomic<bool> failed = false;
    const server::Stopped stopped = [&failed, waiting = pthread_self()](const std::string& why) {
        std::cerr << "skelvane-server: " << why << std::endl;
        failed = true;
        pthread_kill(waiting, SIGTERM);
    };
    try {
        umask(S_IRWXG | S_IRWXO);
        std::unique_ptr<server::Server> running;
        if (onPort->count() > 0) {
            running = std::make_unique<server::Server>(port, dataFolder, limits, stopped);
            std::cout << "Listening on " << running->address() << std::endl;
        } else {
            const std::string socket = platform::localServerSocket(dataFolder);
            running = std::make_unique<server::Server>(server::OnSocket{socket}, dataFolder, limits, stopped);
            std::cout << "Listening on " << socket << std::endl;
        }
        int signal = 0;
        sigwait(&endings, &signal);
    } catch (const std::exception& error) {
        std::cerr << "skelvane-server: " << error.what() << '\n';
        return 1;
    }
    return failed ? 1 : 0;
}
