#pragma once

namespace skv {

class WindowFactory;

// Teaches the factory the windows of achievements, treasures, daily rewards, gift codes and prompts.
void registerMetaWindows(WindowFactory& factory);

}  // namespace skv
