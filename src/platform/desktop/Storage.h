#pragma once

#include <memory>
#include <string>

namespace platform {

class TrustedFolder;

class Files;

// `skelvane` in the user's data folder. Throws when the environment names none.
std::string defaultStorageFolder();

// The storage folder, made if need be, checked as a trusted folder, and held against a second copy of the game for as
// long as this lives.
class StorageLock {
public:
    // Throws, in words for the player, when the folder may not be trusted, a file or folder that the game keeps there
    // may not be trusted either, when it cannot be written, or when it is in use.
    explicit StorageLock(const std::string& folder);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    // The folder that was checked; whatever is kept is reached through it.
    const TrustedFolder& storage() const { return *_folder; }

private:
    std::unique_ptr<TrustedFolder> _folder;
    int _file = -1;
};

// The random id that is kept beside the save, made on the first call. Throws when it cannot be kept, naming it in
// `folder`, the storage folder as the player knows it.
std::string storedDeviceId(Files& files, const std::string& folder);

}  // namespace platform
