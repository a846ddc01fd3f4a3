#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Folder {
    APPLICATION,  // the packaged assets; never written
    STORAGE,      // the player's own files; owner-only
};

// Files by name within the game's two folders. Names come from saves, friends and downloads too, so this is the one
// place that keeps them inside: a refused name behaves as a file that is missing and cannot be made.
class Files {
public:
    Files(std::string applicationFolder, std::string storageFolder);

    // Relative, not empty, with no ".." step and no NUL.
    static bool isSafeName(std::string_view name);

    const std::string& folder(Folder folder) const {
        return folder == Folder::STORAGE ? _storageFolder : _applicationFolder;
    }
    // The full path, for libraries that open files themselves.
    std::optional<std::string> path(Folder folder, std::string_view name) const;
    bool exists(Folder folder, std::string_view name) const;
    std::optional<std::string> read(Folder folder, std::string_view name) const;

    // The rest work on the storage folder, and answer whether they succeeded.

    // Replaces the file whole or not at all.
    bool write(std::string_view name, std::string_view bytes);
    bool rename(std::string_view from, std::string_view to);
    bool remove(std::string_view name);
    // Makes the folder, its owner's alone, unless it is there.
    bool makeFolder(std::string_view name);

private:
    std::string _applicationFolder;
    std::string _storageFolder;
};

}  // namespace platform
