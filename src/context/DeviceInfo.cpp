#include "context/DeviceInfo.h"

#include <utility>

#include "platform/Device.h"
#include "platform/Text.h"

namespace skv {

std::string DeviceInfo::getDeviceId(const platform::Device& device) {
    return device.uid && !device.uid->empty() ? *device.uid : "pcdevice011";
}

DeviceType DeviceInfo::deviceType(std::string_view operatingSystem) {
    // The first match wins: the first tablet is as weak as a music player, and the fifth player as strong as a phone.
    static constexpr std::pair<std::string_view, DeviceType> CLASSES[] = {
        {"ipad1", DeviceType::IPOD},    {"ipad", DeviceType::IPAD},       {"ipod5", DeviceType::IPHONE},
        {"ipod", DeviceType::IPOD},     {"iphone4", DeviceType::IPHONE4}, {"iphone", DeviceType::IPHONE},
        {"linux", DeviceType::ANDROID},
    };
    const std::string system = platform::asciiLower(operatingSystem);
    for (const auto& [mark, type] : CLASSES) {
        if (system.find(mark) != std::string::npos) return type;
    }
    return DeviceType::UNKNOWN;
}

std::string DeviceInfo::modelCode(std::string_view operatingSystem) {
    const std::string system = platform::asciiLower(operatingSystem);
    for (const std::string_view family : {"ipad", "ipod", "iphone"}) {
        const auto start = system.find(family);
        if (start != std::string::npos) return system.substr(start, family.size() + 1);
    }
    return "unknown";
}

}  // namespace skv
