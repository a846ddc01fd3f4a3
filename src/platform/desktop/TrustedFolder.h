#pragma once

#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A folder that the game or its server keeps its own files in: the game's storage, the server's data folder, the
// socket's folder. Only the player may change what is in it, and only root or the player what leads to it, so that
// nobody else can read what is kept there or put his own in its place.
class TrustedFolder {
public:
    // How far others are kept out of the folder itself.
    enum class Privacy {
        UNWRITTEN,  // nobody else may write in it
        PRIVATE,    // nobody else may even enter it (mode 0700)
    };

    // What is done with a folder missing on the way.
    enum class Missing { MAKE, REFUSE };

    // Thrown when a folder on the way is missing and is not to be made.
    struct NotThere : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Why a folder found at `path` may not be trusted, or empty when it may. The folder that is trusted must be the
    // user's own, and written by nobody else; each folder above it root's or the user's, and sticky when others may
    // write in it. A group that nobody but the user is in counts as the user. `found` is what fstat says of
    // `descriptor`, which is the folder's.
    static std::string fault(const std::string& path, int descriptor, const struct stat& found, bool isTrusted,
                             Privacy privacy, uid_t user);

    // Walks from the root down to the folder, one folder at a time by its descriptor, and checks each as it opens it;
    // a link on the way is followed only when root or the user made it, and the folder itself may not be one. A
    // folder missing on the way is made with mode 0700, inside the one checked before it, or else NotThere is thrown.
    // Throws a runtime_error that names the folder and what is wrong, before anything is read or written in it; so
    // too when it cannot be reached through the descriptor, as `inside` needs.
    explicit TrustedFolder(const std::string& path, Privacy privacy = Privacy::UNWRITTEN,
                           Missing missing = Missing::MAKE);
    ~TrustedFolder();
    TrustedFolder(const TrustedFolder&) = delete;
    TrustedFolder& operator=(const TrustedFolder&) = delete;

    // The path as it was given.
    const std::string& path() const { return _path; }
    // The folder's descriptor, for openat and its kin.
    int descriptor() const { return _descriptor; }
    // A path that leads through the descriptor into the folder that was checked, wherever it has been moved since,
    // for what opens files by their path (a database, a socket): "/proc/self/fd/N", or that and "/name".
    std::string inside(std::string_view name = {}) const;
    // Whether the path still names this folder.
    bool stillAtItsPath() const;

    // Why the file or folder `name` in it may not be trusted, or empty when it may (and when nothing is there): it
    // must not be a link, must be of the kind asked for, the user's own, and written by nobody else.
    std::string entryFault(const std::string& name, bool isFolder) const;

    // A place in the folder to be judged so, before anything is opened there.
    struct Entry {
        std::string name;
        bool isFolder = false;
    };
    // The first fault of the entries, or empty when none has one.
    std::string entriesFault(const std::vector<Entry>& entries) const;

private:
    std::string _path;
    int _descriptor = -1;
};

}  // namespace platform
