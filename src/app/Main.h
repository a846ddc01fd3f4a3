#pragma once

#include <string>

#include "context/Config.h"
#include "enums/Prelude.h"

namespace platform {
struct Platform;
}

namespace skv {

class Context;
class Game;

// The entry object: the game runs on the platform for as long as this lives.
class Main {
public:
    explicit Main(platform::Platform& platform, const Config& config = Config());
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Null when the start has failed, which the host has then been told.
    Game* game() const { return _game; }

private:
    platform::Platform& _platform;
    Ref<Context> _context;
    Ref<Game> _game;
};

}  // namespace skv
