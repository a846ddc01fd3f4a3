#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"
#include "platform/desktop/Storage.h"

namespace platform {

// This machine as the game's platform. The lock comes first, so that it is the last thing let go of.
class DesktopPlatform : private StorageLock, public Platform {
public:
    // Throws, with one line for the player, when there is no GPU or the storage folder cannot be used.
    explicit DesktopPlatform(const std::string& storageFolder);

    // Runs frames until the game or the player ends them, drops the work still pending, and answers the exit status.
    // `endOfFrame` is called whenever no handler is running.
    int run(const std::function<void()>& endOfFrame);
};

}  // namespace platform
