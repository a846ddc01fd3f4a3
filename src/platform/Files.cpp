/*
 * Reads and changes files through POSIX calls, with names resolved against one of two folders.
 * Each operation goes through path, which refuses an unsafe name before the system sees it.
 * OpenFile owns a descriptor for the length of one read or write. A write fills a draft beside the
 * target, flushes it and renames it over the target, so a reader finds the old contents or the
 * new, never a mixture. Failures come back as false or none.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/Log.h"
#include "platform/Text.h"

namespace platform {
namespace {

class OpenFile {
public:
    // The two mode bits matter only when O_CREAT makes the file: its owner may read and write it,
    // and nobody else.
    OpenFile(const std::string& path, int flags) : _fd(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~OpenFile() {
        if (_fd >= 0) close(_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return _fd >= 0; }

    std::optional<std::string> readAll() const {
        struct stat status {};
        // A file that did not open has descriptor -1, which fstat refuses, so read() needs no
        // isOpen check. Folders and devices are turned away here too.
        if (fstat(_fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        std::string bytes(status.st_size, '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = ::read(_fd, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR) continue;
            // Zero means that the file ended before the size fstat gave, so it shrank meanwhile; a
            // partial text is not returned.
            if (count <= 0) return std::nullopt;
            done += count;
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_fd, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            // One call may take only part of the bytes; the loop goes on with the rest.
            bytes.remove_prefix(count);
        }
        return fsync(_fd) == 0;
    }

private:
    int _fd;
};

}  // namespace

Files::Files(std::string applicationFolder, std::string storageFolder)
    : _applicationFolder(std::move(applicationFolder)), _storageFolder(std::move(storageFolder)) {}

bool Files::isSafeName(std::string_view name) {
    // The slashes put around the name let one search find ".." at either end: "a/.." becomes
    // "/a/../" and is refused, while "a..b" passes. A NUL would cut the path short at c_str().
    return !name.empty() && name.front() != '/' && name.find('\0') == name.npos &&
           concat('/', name, '/').find("/../") == std::string::npos;
}

std::optional<std::string> Files::path(Folder folder, std::string_view name) const {
    if (!isSafeName(name)) return std::nullopt;
    return concat(this->folder(folder), '/', name);
}

bool Files::exists(Folder folder, std::string_view name) const {
    const auto file = path(folder, name);
    return file && access(file->c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(Folder folder, std::string_view name) const {
    const auto file = path(folder, name);
    return file ? OpenFile(*file, O_RDONLY).readAll() : std::nullopt;
}

bool Files::write(std::string_view name, std::string_view bytes) {
    if (!isSafeName(name)) return false;
    const std::string draft = concat(name, ".part");
    // The suffix cannot turn a safe name into one with a ".." step, so path has a value here.
    const std::string draftPath = *path(Folder::STORAGE, draft);
    // A draft that is there was left by a write that never ended. It is made afresh, never written where it lies:
    // one that another user left could be his to read, or become the file.
    struct stat stale {};
    // lstat looks at a symbolic link itself rather than at its target, so the owner checked is
    // that of the entry unlink takes away.
    if (lstat(draftPath.c_str(), &stale) == 0) {
        if (stale.st_uid != geteuid()) {
            logInfo("A file is not kept, since the draft in its place belongs to another user:", draft);
            return false;
        }
        unlink(draftPath.c_str());
    }
    // O_EXCL makes this fail if something has taken the place since the check above.
    const OpenFile made(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!made.isOpen()) return false;
    // The order matters: writeAll ends with fsync, so the contents are flushed before the name
    // points to them.
    if (made.writeAll(bytes) && rename(draft, name)) return true;
    remove(draft);
    return false;
}

bool Files::rename(std::string_view from, std::string_view to) {
    const auto source = path(Folder::STORAGE, from);
    const auto target = path(Folder::STORAGE, to);
    return source && target && std::rename(source->c_str(), target->c_str()) == 0;
}

bool Files::remove(std::string_view name) {
    const auto file = path(Folder::STORAGE, name);
    return file && unlink(file->c_str()) == 0;
}

bool Files::makeFolder(std::string_view name) {
    const auto folder = path(Folder::STORAGE, name);
    // Makes one level only: for "a/b", "a" must be there already.
    return folder && (mkdir(folder->c_str(), S_IRWXU) == 0 || errno == EEXIST);
}

}  // namespace platform
