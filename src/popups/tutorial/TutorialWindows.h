/*
 * Lets a caller register the tutorial windows without including their classes.
 */
#pragma once

namespace skv {

class WindowFactory;

void registerTutorialWindows(WindowFactory& factory);

}  // namespace skv
