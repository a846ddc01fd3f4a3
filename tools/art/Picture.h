#pragma once

#include "core/Build.h"
#include "core/Image.h"

#include <string>
#include <vector>

namespace tools {

// One picture of a sheet, with every kit piece and placeholder expanded.
struct Picture {
    std::string name;
    std::string pack;
    // The folder of the static host that serves a copy, such as "/" or "/treasures/"; empty for most pictures.
    std::string served;
    Path sheet;
    int width = 0;
    int height = 0;
    // A self-contained SVG document for each frame; a still picture has one.
    std::vector<std::string> frames;
    // Where the top left corner of an animation or a front lies, from its position.
    double offsetX = 0;
    double offsetY = 0;
    // The part of the drawing that is shown, when the picture is one slice of it, and the whole drawing's size.
    int sliceX = 0;
    int sliceY = 0;
    int drawingWidth = 0;
    int drawingHeight = 0;
    bool grey = false;
    bool atTop = false;

    Image render(const Build& build, std::size_t frame = 0, double zoom = 1) const;
    // Changes whenever the pixels do.
    std::string fingerprint() const;
};

// Draws an SVG document, "emoji:" images included, stretched to the given size.
Image renderSvg(const std::string& svg, int width, int height);

}  // namespace tools
