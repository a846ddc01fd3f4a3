#pragma once

#include "core/Build.h"

#include <map>
#include <string>

namespace tools {

// One row of a file in content/lang/. Only English rows have a name.
struct SourceText {
    std::string name;
    std::string text;
    // The file and line, for messages.
    std::string place;
};

using SourceTexts = std::map<int, SourceText>;

constexpr std::string_view ENGLISH = "EN_EN";

Path textSourcePath(const Build& build, std::string_view code);
SourceTexts readTexts(const Build& build, std::string_view code);

}  // namespace tools
