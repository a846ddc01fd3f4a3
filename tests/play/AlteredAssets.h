#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/Sqlite.h"
#include "support/TestPlatform.h"

namespace test {

// Has the game run from a folder of links to all of its files but one, which `replace` may put there itself. The
// content database is copied: the game opens no database through a link that leads out of its folder.
template <class Replace>
auto withAlteredAsset(std::string name, const TempFolder& folder, Replace replace) {
    return [name = std::move(name), &folder, replace](TestPlatform& platform) {
        namespace fs = std::filesystem;
        const fs::path assets = platform.files->folder(platform::Folder::APPLICATION);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
            const fs::path place = entry.path().lexically_relative(assets);
            if (entry.is_directory()) {
                fs::create_directory(folder.path() / place);
            } else if (place == name) {
                replace(entry.path(), folder.path() / place);
            } else if (place.extension() == ".s3db") {
                fs::copy_file(entry, folder.path() / place);
            } else {
                fs::create_symlink(entry, folder.path() / place);
            }
        }
        *platform.files = platform::Files(folder.path(), platform.files->folder(platform::Folder::STORAGE));
    };
}

inline auto withoutAsset(const char* name, const TempFolder& folder) {
    return withAlteredAsset(name, folder, [](const auto&, const auto&) {});
}

// Has the game run on a copy of its content database to which this statement was applied.
inline auto withContentChange(std::string statement, const TempFolder& folder) {
    return withAlteredAsset("content.s3db", folder,
                            [statement = std::move(statement)](const auto& from, const auto& to) {
                                std::filesystem::copy_file(from, to);
                                platform::Sqlite().open(to.string(), platform::SqlMode::READ_WRITE)->execute(statement);
                            });
}

}  // namespace test
