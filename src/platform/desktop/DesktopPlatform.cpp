/*
 * Builds the services that the game runs on and hands them to one another, then runs the host's
 * main loop with them. The storage lock is taken first, as a base class, and the files are opened
 * inside the folder it holds. Services keep to an order in which each comes after those it is
 * built from. When the host's loop ends, the pending work is dropped before the exit status is
 * returned.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "platform/Device.h"
#include "platform/DeviceExtension.h"
#include "platform/Digest.h"
#include "platform/Extensions.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "platform/Notifications.h"
#include "platform/Overlay.h"
#include "platform/Random.h"
#include "platform/Stores.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopStage.h"
#include "platform/desktop/FreeTypeGlyphs.h"
#include "platform/desktop/Locale.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/Sqlite.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/TrustedFolder.h"

namespace platform {
namespace {

std::uint64_t randomSeed() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, secureRandomBytes(sizeof(seed)).data(), sizeof(seed));
    return seed;
}

// Follows the link to the running program, so that the assets are found whatever the working
// directory is.
std::string assetsBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Device describeDevice(Files& files, const std::string& storageFolder) {
    Device device;
    device.uid = storedDeviceId(files, storageFolder);
    device.preferredLanguages = preferredLanguages();
    // The first language is the preferred one, and its first two letters are kept: "pt-BR" gives
    // "pt". The list must not be empty.
    device.language = device.preferredLanguages.front().substr(0, 2);
    readCountry(device);
    return device;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::string& storageFolder) : StorageLock(storageFolder) {
    // The databases are made by a library, and should be the owner's alone like the rest.
    umask(S_IRWXG | S_IRWXO);

    clock = std::make_shared<SystemClock>();
    random = std::make_shared<Random>(randomSeed());
    // From here on the order matters: a pointer dereferenced before its service is made would be
    // null.
    loop = std::make_shared<Loop>(*clock);
    files = std::make_shared<Files>(assetsBesideProgram(), storage().inside());
    device = std::make_shared<Device>(describeDevice(*files, storageFolder));
    host = std::make_shared<DesktopHost>();
    overlay = std::make_shared<Overlay>();
    stage = std::make_shared<DesktopStage>(*device, *host, *overlay, *loop);
    glyphs = std::make_shared<FreeTypeGlyphs>(*files);
    audio = std::make_shared<SdlAudio>(*loop);
    sql = std::make_shared<Sqlite>();
    http = std::make_shared<CurlHttp>(*loop);
    static_cast<DesktopHost&>(*host).keepLocalPages(*http, *files, storageFolder);
    extensions = std::make_shared<Extensions>();
    stores = std::make_shared<Stores>(*loop);
    push = std::make_shared<Push>(*loop, *device);
    localNotifications = std::make_shared<LocalNotifications>();
    deviceExtension = std::make_shared<DeviceExtension>();
}

int DesktopPlatform::run(const std::function<void()>& endOfFrame) {
    auto& desktopHost = static_cast<DesktopHost&>(*host);
    const int status = desktopHost.run(static_cast<DesktopStage&>(*stage), *loop, [&] {
        // Set again after every frame, so the sound follows the window into and out of its
        // minimised state.
        static_cast<SdlAudio&>(*audio).setResting(!desktopHost.active());
        endOfFrame();
    });
    loop->clear();
    // The host's closing turns run after its last call of endOfFrame, so this one follows them and
    // the clearing.
    endOfFrame();
    return status;
}

}  // namespace platform
