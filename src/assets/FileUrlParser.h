#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace skv::FileUrlParser {

// The path of a file, whose name may already hold the extension.
inline std::string parseStrinsToImageUrl(std::string_view folder, std::string_view name,
                                         std::string_view extension = ".png") {
    return platform::concat(folder, name, name.find(extension) == name.npos ? extension : "");
}

}  // namespace skv::FileUrlParser
