/*
 * Parses the command line, builds the configuration from it and runs the game on the desktop
 * platform, whose run() supplies the exit status. Bad arguments and exceptions from setting up or
 * running the game are both reported through platform::tellFailure and end in a nonzero status.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "app/Main.h"
#include "platform/Text.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopPlatform.h"

int main(int argc, char** argv) {
    // Read just for the version text, which the parser needs before --server can be known; the
    // game gets the config built after parsing.
    const skv::Config built;
    CLI::App options("Skelvane: dig a shelter, fill it with residents and keep them busy.", "skelvane");
    options.set_version_flag("--version", "skelvane " + built.getParam(skv::Config::VERSION_NUMBER).value());
    std::string storage;
    options.add_option("--data-dir", storage, "Where the game is saved (default: $XDG_DATA_HOME/skelvane)")
        ->type_name("DIR");
    std::string server;
    options
        .add_option("--server", server,
                    "The local server's address on a port, such as http://127.0.0.1:8735/, ending in a slash "
                    "(default: the owner's server on its socket, $XDG_RUNTIME_DIR/skelvane/server.sock)")
        ->type_name("ADDRESS");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version are asked for, and are no failure.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return options.exit(error);
        std::ostringstream said;
        // CLI11 writes the message for a bad argument to its error stream, so it is caught in
        // `said` and can be trimmed and passed to tellFailure.
        const int status = options.exit(error, std::cout, said);
        platform::tellFailure(platform::trim(said.str()));
        return status;
    }
    const skv::Config config(server.empty() ? skv::Config::Table{} : skv::Config::movedTo(server));

    try {
        platform::DesktopPlatform desktop(storage.empty() ? platform::defaultStorageFolder() : storage);
        // Declared after `desktop`, so it is destroyed first, while the platform it was given
        // still exists.
        const skv::Main game(desktop, config);
        return desktop.run(vantor::RefCounted::freeUnreferenced);
    } catch (const std::exception& error) {
        platform::tellFailure(platform::concat("skelvane: ", error.what()));
        return 1;
    }
}
