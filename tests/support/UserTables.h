#pragma once

#include <string>
#include <string_view>

#include "support/TestPlatform.h"

namespace test {

// Called in a forked child: from then on, it and what it runs have mounts of their own, and what they mount is seen by
// nobody else. It makes system calls alone. False when that cannot be had, as for anyone but root.
bool enterOwnMounts();

// Tables of users and groups of a test's own, which a child process sees in place of the machine's: a case can then
// have a group with the members it needs, the player's own among them, and the machine's tables stay as they are.
// Only root can put them in place.
class UserTables : private TempFolder {
public:
    // In the form of the system's user and group files, one entry a line.
    UserTables(std::string_view users, std::string_view groups);

    // Called in a forked child: from then on, it and what it runs see these tables, and nobody else does. It makes
    // system calls alone, so a child of a process with threads may call it. False when they cannot be put in place.
    bool enter() const;

private:
    std::string _users;
    std::string _groups;
};

}  // namespace test
