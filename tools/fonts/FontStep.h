#pragma once

#include "art/Preview.h"

namespace tools {

// Makes the bitmap fonts and the run-time text styles from fonts/styles.tsv, and copies the outline faces.
void buildFonts(const Build& build);

// A sample line in each style, spaced as the game spaces it.
std::vector<LabelledImage> fontSamples(const Build& build);

}  // namespace tools
