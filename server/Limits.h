#pragma once

#include <cstdint>

namespace server {

// How much the server keeps, and how long it waits. Each table it fills is held within these.
struct Limits {
    // The longest list of ids that one request may name. The game's longest is its friend list, in a look-up or
    // in what it asks of the social network, and a friend list holds at most every device and account that there is
    // room for: 11,000 with the defaults.
    static constexpr std::int64_t IDS_PER_REQUEST = 20'000;
    // The size of a player's public record, in Base64. The game's own is under 1 KB even with the longest names.
    static constexpr std::int64_t INFO_BYTES = 96 << 10;
    // The most that one friend look-up answers with: the records of some 4,000 friends of the game's own size, or of 43
    // of the largest. Beyond it the largest records are left out.
    static constexpr std::int64_t FRIEND_INFO_BYTES = 4 << 20;

    // Registering a new device id, or making an account under a new name, is refused beyond these, once no device or
    // account is left that may make room.
    std::int64_t devices = 10'000;
    std::int64_t accounts = 1'000;
    // A device is not put out to make room for another before this long after its registration or its last use: the
    // game stores nothing through its first tutorial.
    std::int64_t graceSeconds = 7 * 24 * 60 * 60;
    // What one device or account may have waiting at once: friend requests, acceptances, invitations, logins, spare
    // secrets, players it has been tied to.
    std::int64_t perOwner = 50;
    // What may wait for one device or account at once: friend requests and invitations.
    std::int64_t perRecipient = 50;
    // A device whose friend request was turned down may not ask the same player again for this long.
    std::int64_t askAgainSeconds = 24 * 60 * 60;
    // The statistics and the wall posts each keep their newest rows within this many bytes.
    std::int64_t keptBytes = 8 << 20;
    // After a few wrong passwords in a row, a name takes no password at all for this long.
    std::int64_t loginLockSeconds = 60;
    // A connection is closed this long after it was opened, whether or not its request has arrived.
    std::int64_t requestSeconds = 20;
};

}  // namespace server
