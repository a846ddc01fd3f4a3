#pragma once

#include "core/Build.h"
#include "core/Image.h"

#include <string>
#include <vector>

namespace tools {

struct LabelledImage {
    std::string label;
    Image image;
};

// Lays images out in rows, each above its label.
Image contactSheet(const std::vector<LabelledImage>& images);

// Writes a contact sheet of the pictures chosen by sheet file or by name pattern; "--zoom=2" among them enlarges it.
// "--furnish" shows only the rooms among them, each with residents and its front, and
// "--fonts" alone shows the font styles.
void writePreview(const Build& build, const Path& png, const std::vector<std::string>& choices);

}  // namespace tools
