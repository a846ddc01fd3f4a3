#pragma once

#include "ui/ScrollContainer.h"

namespace skv {

// Lets what scrolls through `view` fade into a grey window at both ends of its way.
void addEdgeFades(SkelSprite& window, Box view, ScrollContainer::Orientation orientation);

}  // namespace skv
