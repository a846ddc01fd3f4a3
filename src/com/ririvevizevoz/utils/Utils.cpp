/*
 * Lets callers name packaged files by their phone paths and still find them in the desktop
 * folders, and reads locale and graphics facts from the platform's device. Both file functions go
 * through `resolve` first, so an existence check and a read agree on the place.
 */
#include "com/ririvevizevoz/utils/Utils.h"

#include <utility>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Text.h"

namespace skv::native::Utils {
namespace {

// Each phone prefix keeps its slash, so a folder such as "textures_ios_old/" is left alone.
constexpr std::pair<std::string_view, std::string_view> SHARED_FOLDERS[] = {
    {"textures_ios/", "textures_pc/"},
    {"textures_android/", "textures_pc/"},
    {"sounds_mobile_mp3/", "sounds_mobile_wav/"},
};

}  // namespace

std::string resolve(std::string_view path) {
    // Only the start of the path is swapped: "textures_ios/ui/a.png" becomes
    // "textures_pc/ui/a.png". A path that matches no row comes back unchanged.
    for (const auto& [phone, desktop] : SHARED_FOLDERS) {
        if (path.starts_with(phone)) return platform::concat(desktop, path.substr(phone.size()));
    }
    return std::string(path);
}

bool fileExists(const platform::Platform& platform, std::string_view path) {
    return platform.files->exists(platform::Folder::APPLICATION, resolve(path));
}

std::optional<std::string> loadFile(const platform::Platform& platform, std::string_view path) {
    return platform.files->read(platform::Folder::APPLICATION, resolve(path));
}

std::string getCountry(const platform::Platform& platform) {
    return platform.device->country;
}

std::string getLanguage(const platform::Platform& platform) {
    return platform.device->language;
}

std::string getCurrencyCode(const platform::Platform& platform) {
    return platform.device->currencyCode;
}

std::string getCurrencySymbol(const platform::Platform& platform) {
    return platform.device->currencySymbol;
}

std::string getGraphicsDeviceName(const platform::Platform& platform) {
    return platform.device->name;
}

}  // namespace skv::native::Utils
