#pragma once

namespace skv {

class WindowFactory;

// Teaches the factory the windows of every feature.
void registerWindows(WindowFactory& factory);

}  // namespace skv
