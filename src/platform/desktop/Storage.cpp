#include "platform/desktop/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/Digest.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/desktop/LocalPages.h"
#include "platform/desktop/Sqlite.h"
#include "platform/desktop/TrustedFolder.h"

namespace platform {
namespace {

constexpr std::string_view DEVICE_ID_FILE = "device-id";
constexpr std::size_t DEVICE_ID_BYTES = 16;
constexpr const char* LOCK_FILE = "lock";

// What the game keeps in the folder by name and opens as it finds it: whoever could put a link or a file of his own
// there before the folder was the player's alone would have his file written, or read as the player's.
std::vector<TrustedFolder::Entry> keptThere() {
    std::vector<TrustedFolder::Entry> kept = {{LOCK_FILE}, {"random.txt"}, {std::string(LocalPages::FOLDER), true}};
    for (const char* database : {"state.db", "statistics.db"}) {
        for (std::string& name : Sqlite::filesOf(database)) kept.push_back({std::move(name)});
    }
    return kept;
}

}  // namespace

std::string defaultStorageFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return concat(data, "/skelvane");
    if (const char* home = std::getenv("HOME"); home && *home) return concat(home, "/.local/share/skelvane");
    throw std::runtime_error("Skelvane has nowhere to save: set HOME, or give --data-dir.");
}

StorageLock::StorageLock(const std::string& folder) {
    const auto refused = [&](std::string_view why) {
        return std::runtime_error(concat("Skelvane cannot save in ", folder, ": ", why));
    };
    try {
        _folder = std::make_unique<TrustedFolder>(folder);
    } catch (const std::runtime_error& fault) {
        throw refused(fault.what());
    }
    if (const std::string fault = _folder->entriesFault(keptThere()); !fault.empty()) throw refused(fault);
    _file = openat(_folder->descriptor(), LOCK_FILE, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (_file < 0) throw refused(std::strerror(errno));
    if (flock(_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_file);
        throw std::runtime_error(concat("Skelvane is already running on ", folder, '.'));
    }
}

StorageLock::~StorageLock() {
    close(_file);
}

std::string storedDeviceId(Files& files, const std::string& folder) {
    const std::optional<std::string> stored = files.read(Folder::STORAGE, DEVICE_ID_FILE);
    if (stored && !trim(*stored).empty()) return std::string(trim(*stored));

    // The save is bound to the id, so one that is there but cannot be read must not be replaced.
    const bool unreadable = !stored && files.exists(Folder::STORAGE, DEVICE_ID_FILE);
    const std::string id = toHex(secureRandomBytes(DEVICE_ID_BYTES));
    if (unreadable || !files.write(DEVICE_ID_FILE, id + '\n')) {
        throw std::runtime_error(concat("Skelvane cannot keep ", folder, '/', DEVICE_ID_FILE, '.'));
    }
    return id;
}

}  // namespace platform
