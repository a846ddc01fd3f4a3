#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
struct Platform;
}

// The packaged files and the device's locale.
namespace skv::native::Utils {

// The name under which a packaged file lies here: the phones' texture and sound folders are the desktop's.
std::string resolve(std::string_view path);
bool fileExists(const platform::Platform& platform, std::string_view path);
// None for a file that is missing, or whose name leads out of the application's folder.
std::optional<std::string> loadFile(const platform::Platform& platform, std::string_view path);

// Of the forms "US", "en", "USD" and "$". The symbol may be empty.
std::string getCountry(const platform::Platform& platform);
std::string getLanguage(const platform::Platform& platform);
std::string getCurrencyCode(const platform::Platform& platform);
std::string getCurrencySymbol(const platform::Platform& platform);
std::string getGraphicsDeviceName(const platform::Platform& platform);

}  // namespace skv::native::Utils
