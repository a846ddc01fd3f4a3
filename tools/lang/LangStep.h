#pragma once

#include "core/Build.h"

namespace tools {

// Checks the texts against English and the built fonts, and writes lang/. A language with no source gets English.
void buildLang(const Build& build);

}  // namespace tools
