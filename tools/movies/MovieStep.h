#pragma once

#include "core/Build.h"

namespace tools {

// Writes each content/movies/<name>.movie to assets_mobile/<name>/, with its actors' symbols filled in from the rig.
void buildMovies(const Build& build);

}  // namespace tools
