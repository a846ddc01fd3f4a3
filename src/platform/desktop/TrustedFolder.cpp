#include "platform/desktop/TrustedFolder.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Text.h"

namespace platform {

namespace {

constexpr mode_t MADE = S_IRWXU;
constexpr uid_t ROOT = 0;
// As many links as the system itself follows in one path.
constexpr int MAX_LINKS = 40;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

std::string cannot(std::string_view doing, const std::string& path) {
    return concat("cannot ", doing, ' ', path, ": ", std::strerror(errno));
}

// Each step of a path, in order; "." steps are left out.
std::deque<std::string> stepsOf(std::string_view path) {
    std::deque<std::string> steps;
    for (const std::string& step : split(path, "/")) {
        if (!step.empty() && step != ".") steps.push_back(step);
    }
    return steps;
}

// Descriptors that only find things, and need no permission to read the folder, which a parent may not give.
int openFolder(int at, const char* name) {
    return openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

constexpr std::string_view THROUGH_DESCRIPTORS = "/proc/self/fd";

std::string throughDescriptor(int descriptor) {
    return concat(THROUGH_DESCRIPTORS, '/', descriptor);
}

class Held {
public:
    explicit Held(int descriptor) : _descriptor(descriptor) {}
    ~Held() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    int get() const { return _descriptor; }
    void reset(int descriptor) {
        if (_descriptor >= 0) close(_descriptor);
        _descriptor = descriptor;
    }
    int release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

// Room for one entry of the user or group tables, which grows while the entry does not fit.
class EntryRoom {
public:
    // Calls `lookUp` with the room until it fits, and answers what it answered last.
    int fill(const std::function<int(char* room, std::size_t size)>& lookUp) {
        for (;;) {
            const int answer = lookUp(_room.data(), _room.size());
            if (answer != ERANGE || _room.size() >= MOST) return answer;
            _room.resize(_room.size() * 2);
        }
    }

private:
    static constexpr std::size_t FIRST = 4096;
    static constexpr std::size_t MOST = 16 << 20;
    std::vector<char> _room = std::vector<char>(FIRST);
};

// Whether the tables say that nobody but the user is in the group: it is his primary group, and no other user's, and
// its member list names nobody else. A group that is nobody's primary group is not taken for anyone's own, since the
// programs that run with it are in it too. Unknown is not his own.
bool isOwnGroup(gid_t group, uid_t user) {
    EntryRoom room;
    passwd account{};
    passwd* found = nullptr;
    if (room.fill([&](char* at, std::size_t size) { return getpwuid_r(user, &account, at, size, &found); }) != 0 ||
        !found || account.pw_gid != group)
        return false;
    const std::string name = account.pw_name;

    EntryRoom groupRoom;
    struct group entry {};
    struct group* known = nullptr;
    if (groupRoom.fill([&](char* at, std::size_t size) { return getgrgid_r(group, &entry, at, size, &known); }) != 0 ||
        !known)
        return false;
    for (char** member = entry.gr_mem; *member; ++member) {
        if (name != *member) return false;
    }

    // The walk through the user table is the process's one, so one thread takes it at a time.
    static std::mutex walking;
    const std::lock_guard held(walking);
    setpwent();
    int answer = 0;
    while ((answer = room.fill([&](char* at, std::size_t size) { return getpwent_r(&account, at, size, &found); })) ==
           0) {
        if (account.pw_gid == group && account.pw_uid != user) break;
    }
    endpwent();
    return answer == ENOENT;
}

// Whether anyone but the owner may write in what `found` tells of: others, or a group that is not the user's alone.
// With an access list, the group's bits are the most that the list gives to any user or group that it names, and no
// longer tell who is in the group, so they are taken as others'. `readable` opens it for reading, to see the list.
bool othersMayWrite(const struct stat& found, uid_t user, const std::function<int()>& readable) {
    if ((found.st_mode & S_IWOTH) != 0) return true;
    if ((found.st_mode & S_IWGRP) == 0) return false;
    if (!isOwnGroup(found.st_gid, user)) return true;
    const Held opened(readable());
    if (opened.get() < 0) return true;
    return fgetxattr(opened.get(), "system.posix_acl_access", nullptr, 0) >= 0 ||
           (errno != ENODATA && errno != ENOTSUP);
}

}  // namespace

std::string TrustedFolder::fault(const std::string& path, int descriptor, const struct stat& found, bool isTrusted,
                                 Privacy privacy, uid_t user) {
    const auto readable = [descriptor] { return openat(descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); };
    if (S_ISLNK(found.st_mode)) return concat(path, " is a link");
    if (!S_ISDIR(found.st_mode)) return concat(path, " is not a folder");
    if (!isTrusted) {
        // Whoever may change a folder above could move the trusted one away and put his own in its place. In a
        // sticky folder others may write, but they cannot move what is not theirs.
        if (found.st_uid != ROOT && found.st_uid != user) return concat(path, " belongs to another user");
        if ((found.st_mode & S_ISVTX) == 0 && othersMayWrite(found, user, readable))
            return concat(path, " may be written by others, and is not sticky");
        return {};
    }
    if (found.st_uid != user) return concat(path, " belongs to another user");
    if (privacy == Privacy::PRIVATE && (found.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return concat(path, " may be entered by others; it must be its owner's alone (mode 0700)");
    if (othersMayWrite(found, user, readable)) return concat(path, " may be written by others than its owner");
    return {};
}

TrustedFolder::TrustedFolder(const std::string& path, Privacy privacy, Missing missing) : _path(path) {
    const uid_t user = geteuid();
    std::deque<std::string> left = stepsOf(std::filesystem::absolute(path).string());
    Held at(openFolder(AT_FDCWD, "/"));
    std::string walked;
    const auto check = [&](int descriptor, const std::string& shown, bool isTrusted) {
        struct stat found {};
        if (fstat(descriptor, &found) != 0) fail(cannot("read", shown));
        const std::string why = fault(shown, descriptor, found, isTrusted, privacy, user);
        if (!why.empty()) fail(isTrusted ? why : concat(_path, " cannot be trusted: ", why));
    };
    if (at.get() < 0) fail(cannot("open", "/"));
    check(at.get(), "/", left.empty());
    for (int links = 0; !left.empty();) {
        const std::string step = std::move(left.front());
        left.pop_front();
        const bool isTrusted = left.empty();
        const std::string shown = isTrusted ? _path : concat(walked, '/', step);
        struct stat found {};
        if (fstatat(at.get(), step.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
            // Made in a folder that has passed, so nobody else can have put anything there.
            if (errno != ENOENT) fail(cannot("read", shown));
            if (missing == Missing::REFUSE) throw NotThere(cannot("read", shown));
            if (mkdirat(at.get(), step.c_str(), MADE) != 0 && errno != EEXIST) fail(cannot("make", shown));
            if (fstatat(at.get(), step.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) fail(cannot("read", shown));
        }
        if (S_ISLNK(found.st_mode) && isTrusted) fail(concat(shown, " is a link"));
        if (S_ISLNK(found.st_mode)) {
            // A link can be changed by nobody but whoever made it, and in the folder checked, by its owner.
            if (found.st_uid != ROOT && found.st_uid != user)
                fail(concat(_path, " cannot be trusted: ", shown, " is a link of another user"));
            if (++links > MAX_LINKS) fail(concat(_path, " cannot be trusted: too many links on the way"));
            std::string target(PATH_MAX, '\0');
            const ssize_t size = readlinkat(at.get(), step.c_str(), target.data(), target.size());
            if (size <= 0) fail(cannot("read the link", shown));
            target.resize(size);
            std::deque<std::string> steps = stepsOf(target);
            left.insert(left.begin(), steps.begin(), steps.end());
            if (target.front() == '/') {
                at.reset(openFolder(AT_FDCWD, "/"));
                walked.clear();
                if (at.get() < 0) fail(cannot("open", "/"));
            }
            continue;
        }
        const int next = openFolder(at.get(), step.c_str());
        if (next < 0) fail(errno == ENOTDIR ? concat(shown, " is not a folder") : cannot("open", shown));
        at.reset(next);
        check(at.get(), shown, isTrusted);
        walked = concat(walked, '/', step);
    }
    // Without /proc there is no path through the descriptor, and nothing in the folder could be opened by its path.
    if (struct stat reached{}; stat(throughDescriptor(at.get()).c_str(), &reached) != 0)
        fail(concat(_path, " cannot be reached through ", THROUGH_DESCRIPTORS, " (", std::strerror(errno),
                    "): /proc must be mounted"));
    _descriptor = at.release();
}

TrustedFolder::~TrustedFolder() {
    close(_descriptor);
}

std::string TrustedFolder::inside(std::string_view name) const {
    std::string path = throughDescriptor(_descriptor);
    if (!name.empty()) path += concat('/', name);
    return path;
}

bool TrustedFolder::stillAtItsPath() const {
    struct stat held {};
    struct stat there {};
    return fstat(_descriptor, &held) == 0 && lstat(_path.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
           held.st_ino == there.st_ino;
}

std::string TrustedFolder::entryFault(const std::string& name, bool isFolder) const {
    const std::string shown = concat(_path, '/', name);
    struct stat found {};
    if (fstatat(_descriptor, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::string() : cannot("read", shown);
    if (S_ISLNK(found.st_mode)) return concat(shown, " is a link");
    if (isFolder ? !S_ISDIR(found.st_mode) : !S_ISREG(found.st_mode))
        return concat(shown, isFolder ? " is not a folder" : " is not a file");
    const uid_t user = geteuid();
    if (found.st_uid != user) return concat(shown, " belongs to another user");
    const auto readable = [&] {
        return openat(_descriptor, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    };
    if (othersMayWrite(found, user, readable)) return concat(shown, " may be written by others than its owner");
    return {};
}

std::string TrustedFolder::entriesFault(const std::vector<Entry>& entries) const {
    for (const auto& [name, isFolder] : entries) {
        if (std::string fault = entryFault(name, isFolder); !fault.empty()) return fault;
    }
    return {};
}

}  // namespace platform
