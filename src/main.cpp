#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Main.h"
#include "platform/desktop/DesktopPlatform.h"

int main(int argc, char** argv) {
    const skv::Config config;
    CLI::App options("Skelvane: dig a shelter, fill it with residents and keep them busy.", "skelvane");
    options.set_version_flag("--version", "skelvane " + config.getParam(skv::Config::VERSION_NUMBER).value());
    std::string storage;
    options.add_option("--data-dir", storage, "Where the game is saved (default: $XDG_DATA_HOME/skelvane)")
        ->type_name("DIR");
    CLI11_PARSE(options, argc, argv);

    try {
        platform::DesktopPlatform desktop(storage.empty() ? platform::defaultStorageFolder() : storage);
        const skv::Main game(desktop, config);
        return desktop.run(vantor::RefCounted::freeUnreferenced);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skelvane: %s\n", error.what());
        return 1;
    }
}
