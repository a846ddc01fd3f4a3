#include "support/UserTables.h"

#include <sched.h>
#include <sys/mount.h>

namespace test {

UserTables::UserTables(std::string_view users, std::string_view groups)
    : _users(path() + "/passwd"), _groups(path() + "/group") {
    writeFile(_users, users);
    writeFile(_groups, groups);
}

bool enterOwnMounts() {
    // In a mount namespace of its own, whose mounts go no further.
    return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool UserTables::enter() const {
    return enterOwnMounts() && mount(_users.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) == 0 &&
           mount(_groups.c_str(), "/etc/group", nullptr, MS_BIND, nullptr) == 0;
}

}  // namespace test
