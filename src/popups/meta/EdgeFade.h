#pragma once

#include "ui/ScrollContainer.h"

namespace skv {

// Lets what scrolls through `view` fade into a grey window at both ends of its way.
void addEdgeFades(SkelSprite& window, Box view, ScrollContainer::Orientation orientation);
// The same at the left and right ends of `view`, made of the strip that lies across a list, stood upright.
void addTurnedEdgeFades(SkelSprite& window, Box view);

}  // namespace skv
