#pragma once

#include "core/Build.h"

namespace tools {

// Renders the recipes of content/audio/ to sounds_mobile_wav/.
void buildSounds(const Build& build);

}  // namespace tools
