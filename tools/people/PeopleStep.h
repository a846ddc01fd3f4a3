#pragma once

#include "core/Build.h"

namespace tools {

// Writes each look's sheet of body parts with its description, and the three motion tables.
void buildPeople(const Build& build);

// Writes people-1.png and on into the folder: every look in every pose.
void writePeopleSheets(const Build& build, const Path& folder);

}  // namespace tools
