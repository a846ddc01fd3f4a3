#pragma once

#include <cstdint>

namespace server {

// How much the server keeps, and how long it waits. Each table it fills is held within these.
struct Limits {
    // Registering a new device id, or making an account under a new name, is refused beyond these.
    std::int64_t devices = 10'000;
    std::int64_t accounts = 1'000;
    // What one device or account may have waiting at once: friend requests, acceptances, invitations, logins, spare
    // secrets, players it has been tied to.
    std::int64_t perOwner = 50;
    // The statistics and the wall posts each keep their newest rows within this many bytes.
    std::int64_t keptBytes = 8 << 20;
    // After a few wrong passwords in a row, a name takes no password at all for this long.
    std::int64_t loginLockSeconds = 60;
    // A connection is closed this long after it was opened, whether or not its request has arrived.
    std::int64_t requestSeconds = 20;
};

}  // namespace server
