#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the game can learn about the machine it runs on. The defaults describe the desktop.
struct Device {
    std::string operatingSystem = "Desktop";
    std::string manufacturer = "Desktop";
    std::string name = "Desktop";
    // The unique device identifier; none where the device has no system properties.
    std::optional<std::string> uid;

    std::string language = "en";
    std::vector<std::string> preferredLanguages = {"en"};
    std::string country = "US";
    // ISO 4217. The symbol may be empty.
    std::string currencyCode = "USD";
    std::string currencySymbol = "$";

    int screenWidth = 640;
    int screenHeight = 960;
    double dotsPerInch = 160;

    // Android's device properties.
    std::string androidManufacturer;
    std::string androidModel;
    // The application's page in the iOS settings.
    std::map<std::string, std::string> iosSettings;
};

}  // namespace platform
