#pragma once

#include "enums/EnumTexts.h"

namespace skv {

// Device classes, by strength rather than by name.
enum class DeviceType { UNKNOWN, IPOD, IPHONE, IPHONE4, IPAD, ANDROID };

template <>
struct EnumTexts<DeviceType> {
    static constexpr std::array TEXTS = {"unknown", "iPod", "iPhone", "iPhone4", "iPad", "android"};
};

}  // namespace skv
