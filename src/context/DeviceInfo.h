#pragma once

#include <string>
#include <string_view>

#include "enums/DeviceType.h"
#include "platform/Log.h"

namespace platform {
struct Device;
}

namespace skv {

// What the game makes of the machine it runs on.
struct DeviceInfo {
    // The identifier that a player record and its save are bound to.
    static std::string getDeviceId(const platform::Device& device);
    static DeviceType deviceType(std::string_view operatingSystem);
    // The model as the statistics know it: "ipad3", "iphone5" or "unknown".
    static std::string modelCode(std::string_view operatingSystem);

    template <class... Values>
    static void log(const Values&... values) {
        platform::logInfo(values...);
    }
};

}  // namespace skv
