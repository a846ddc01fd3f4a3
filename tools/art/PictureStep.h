#pragma once

#include "art/Picture.h"

#include <vector>

namespace tools {

// Every picture that the game can ask for by name.
std::vector<Picture> collectPictures(const Build& build);

// Writes the atlases, single pictures, fronts and frame animations, and lists them in pictures.txt.
void buildPictures(const Build& build);

}  // namespace tools
